// Fails on a catalogue that is not ready to ship: a message without a translation (a new text,
// or one the translator left unfinished) or one whose source text is gone from the program.
//
// catalogue_check <stamp> <catalogue.ts>...
// Lists each such message and exits 1; touches <stamp> when every catalogue is complete.

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

struct Message {
    QString Context;
    QString Source;
    QString Type; // the translation's type attribute: empty when finished
    bool Numerus = false;
    bool Empty = false;
};

void Report(const QString& catalogue, const Message& message, const char* fault) {
    std::fprintf(stderr, "%s: %s in %s: \"%s\"\n", qPrintable(catalogue), fault,
                 qPrintable(message.Context), qPrintable(message.Source));
}

// The number of faults in one catalogue, each reported.
int Check(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot be read\n", qPrintable(path));
        return 1;
    }
    QXmlStreamReader reader(&file);
    QString context;
    Message message;
    int faults = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() && !reader.isEndElement())
            continue;
        const QStringView name = reader.name();
        if (reader.isStartElement() && name == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (reader.isStartElement() && name == QLatin1String("message")) {
            message = Message{};
            message.Context = context;
            message.Numerus =
                reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (reader.isStartElement() && name == QLatin1String("source")) {
            message.Source = reader.readElementText();
        } else if (reader.isStartElement() && name == QLatin1String("translation")) {
            message.Type = reader.attributes().value(QLatin1String("type")).toString();
            if (!message.Numerus)
                message.Empty = reader.readElementText().isEmpty();
        } else if (reader.isStartElement() && name == QLatin1String("numerusform")) {
            message.Empty = message.Empty || reader.readElementText().isEmpty();
        } else if (reader.isEndElement() && name == QLatin1String("message")) {
            // The empty source of a translator's note for the whole context needs no text.
            if (message.Type == QLatin1String("vanished") ||
                message.Type == QLatin1String("obsolete")) {
                Report(path, message, "a text the program no longer has");
                ++faults;
            } else if (message.Type == QLatin1String("unfinished") ||
                       (message.Empty && !message.Source.isEmpty())) {
                Report(path, message, "an untranslated text");
                ++faults;
            }
        }
    }
    if (reader.hasError()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(reader.errorString()));
        ++faults;
    }
    return faults;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fputs("usage: catalogue_check <stamp> <catalogue.ts>...\n", stderr);
        return 2;
    }
    int faults = 0;
    for (qsizetype i = 2; i < args.size(); ++i)
        faults += Check(args[i]);
    if (faults > 0) {
        std::fprintf(stderr,
                     "catalogue_check: %d message(s) to translate or drop; run the "
                     "update_translations target and finish them\n",
                     faults);
        return 1;
    }
    QFile stamp(args[1]);
    return stamp.open(QIODevice::WriteOnly) ? 0 : 1;
}
