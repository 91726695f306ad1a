// Writes a pseudo-language catalogue from the texts lupdate extracted: every translation is its
// source text between the markers ⟦ ⟧ and padded to about 40 % longer, so that a window shown with
// it tells a translated text from one that never went through tr(), and how a longer language fits.
//
// pseudo_catalogue <extracted.ts> <pseudo.ts>

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

QString Pseudo(const QString& source) {
    const qsizetype padding = (source.size() * 2 + 4) / 5;
    return QChar(0x27E6) + source + QString(padding, QLatin1Char('~')) + QChar(0x27E7);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fputs("usage: pseudo_catalogue <extracted.ts> <pseudo.ts>\n", stderr);
        return 2;
    }
    QFile in(args[1]);
    QFile out(args[2]);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        std::fputs("pseudo_catalogue: cannot open the catalogues\n", stderr);
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    QString source;
    // Copies everything, filling each translation (or each of its plural forms) with the source.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("source")) {
            writer.writeCurrentToken(reader);
            source = reader.readElementText();
            writer.writeCharacters(source);
            writer.writeEndElement();
        } else if (reader.isStartElement() && reader.name() == QLatin1String("translation")) {
            writer.writeStartElement(QStringLiteral("translation"));
            int forms = 0;
            while (!(reader.readNext() == QXmlStreamReader::EndElement &&
                     reader.name() == QLatin1String("translation")))
                if (reader.isStartElement() && reader.name() == QLatin1String("numerusform"))
                    ++forms;
            if (forms == 0)
                writer.writeCharacters(Pseudo(source));
            for (int i = 0; i < forms; ++i)
                writer.writeTextElement(QStringLiteral("numerusform"), Pseudo(source));
            writer.writeEndElement();
        } else if (!reader.isWhitespace()) {
            writer.writeCurrentToken(reader);
        }
    }
    if (reader.hasError()) {
        std::fprintf(stderr, "pseudo_catalogue: %s\n", qPrintable(reader.errorString()));
        return 1;
    }
    return 0;
}
