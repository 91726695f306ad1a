// import-photo-bench: how well pinsola-import turns colouring pages of our own into templates,
// page by page, in three sets: the clean page as SVG, the printed page photographed evenly (filling
// the frame), and photographed lying on the table (perspective, a wooden desk, a warm cast, a
// vignette, a hard shadow over one corner, JPEG at quality 80). Each template is compared with the
// drawing rendered independently at its size: a page passes when it keeps enough of its white
// areas and its ink stays within bounds of the rendered drawing's.
//
//   import-photo-bench [--pages N] [--first SEED] [--frame WxH] [--sets table,even,clean]
//                      [--keep FOLDER] [--no-straighten] [--tool PINSOLA-IMPORT]
//   import-photo-bench --before-after OUT.jpg [--first SEED] [--frame WxH]
//
// --tool runs another build of pinsola-import on each input instead of this build's conversion,
// so that two builds can be compared on the same pages. --before-after draws the first page
// photographed on the table beside its template, for the README.

#include "cleaning/MakeTemplate.h"
#include "import/ColoringPages.h"
#include "import/ImportRun.h"
#include "import/PhotographedPage.h"
#include "import/TemplateMeasures.h"
#include "sources/ImportError.h"
#include "sources/PageLayout.h"
#include "sources/PageSource.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

struct Set {
    QString Name;
    double RegionsKept; // the share of the drawing's areas a passing page keeps
    double MostInk;     // its ink, at most this many times the drawing's
};

struct Options {
    int Pages = 75;
    quint32 First = 1;
    QSize Frame{3000, 4000};
    QStringList Sets{QStringLiteral("table"), QStringLiteral("even"), QStringLiteral("clean")};
    QString Keep;
    bool Straighten = true;
    QString Tool;
    QString BeforeAfter;
};

void WriteSvg(const ColoringPage& page, const QString& path) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(int(SheetWidthMm), int(SheetHeightMm)));
    svg.setViewBox(QRectF(0, 0, SheetWidthMm, SheetHeightMm));
    QPainter painter(&svg);
    painter.fillRect(QRectF(0, 0, SheetWidthMm, SheetHeightMm), Qt::white);
    page.Paint(painter);
}

// The input file of one page in one set.
QString WriteInput(const QString& set, const ColoringPage& page, quint32 seed, QSize frame,
                   const QString& folder) {
    const QString base = QDir(folder).filePath(QStringLiteral("%1-%2").arg(set).arg(seed));
    if (set == QLatin1String("clean")) {
        WriteSvg(page, base + QStringLiteral(".svg"));
        return base + QStringLiteral(".svg");
    }
    TablePhoto how;
    how.Frame = frame;
    how.Seed = seed;
    QRandomGenerator random(seed * 31 + 7);
    if (set == QLatin1String("table")) {
        how.SheetShare = 0.55 + 0.25 * random.generateDouble();
        how.Warmth = 0.2 + 0.2 * random.generateDouble();
        how.Vignette = 0.2 + 0.2 * random.generateDouble();
        how.Shadow = 0.4 + 0.25 * random.generateDouble();
    } else {
        // Framed as A4 is, the sheet a little beyond the frame.
        how.Frame = QSize(frame.width(), int(frame.width() * 1.38));
        how.SheetShare = 1.2;
        how.CornerShift = 0.004;
        how.Warmth = 0.1 * random.generateDouble();
        how.Vignette = 0.15;
        how.Shadow = 1;
    }
    // The sheet drawn about as finely as the photo shows it.
    const int sheetPixels = int(std::sqrt(std::min(1.0, how.SheetShare) * how.Frame.width() *
                                          how.Frame.height() / (SheetHeightMm / SheetWidthMm)));
    const PhotoOnTable photo = PhotographOnTable(page.Sheet(sheetPixels), how);
    photo.Frame.save(base + QStringLiteral(".jpg"), "jpg", 80);
    return base + QStringLiteral(".jpg");
}

// The template another build of the tool makes of the input, for the same drawing area.
TemplatePicture RunTool(const QString& tool, const QString& input, const TemplateOptions& picture) {
    const QString folder = QFileInfo(input).path() + QStringLiteral("/tool");
    QStringList arguments{
        QStringLiteral("--force"), QStringLiteral("--to"), folder, QStringLiteral("--size"),
        QStringLiteral("%1x%2").arg(picture.Area.width()).arg(picture.Area.height())};
    if (!picture.Straighten)
        arguments << QStringLiteral("--no-straighten");
    QProcess process;
    process.start(tool, arguments << input);
    process.waitForFinished(-1);
    const QString made =
        folder + QLatin1Char('/') + QFileInfo(input).completeBaseName() + QStringLiteral(".bmp");
    TemplatePicture result{QImage(made), false, false};
    if (result.Image.isNull())
        throw ImportError(QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    result.Straightened = QString::fromLocal8Bit(process.readAllStandardError())
                              .contains(QStringLiteral("straightened"));
    return result;
}

// The photo and its template side by side, each as tall as the picture, on light grey.
void WriteBeforeAfter(const QString& photoPath, const QImage& made, const QString& out) {
    constexpr int Tall = 420, Margin = 16;
    const QImage photo = QImage(photoPath).scaledToHeight(Tall, Qt::SmoothTransformation);
    const QImage result = made.scaledToHeight(Tall, Qt::SmoothTransformation);
    QImage picture(photo.width() + result.width() + 3 * Margin, Tall + 2 * Margin,
                   QImage::Format_RGB32);
    picture.fill(QColor(230, 230, 230));
    QPainter painter(&picture);
    painter.drawImage(Margin, Margin, photo);
    painter.drawImage(photo.width() + 2 * Margin, Margin, result);
    painter.end();
    picture.save(out, "jpg", 85);
}

Options ParseOptions(const QStringList& words) {
    Options options;
    for (int i = 0; i < words.size(); ++i) {
        const QString next = words.value(i + 1);
        if (words[i] == QLatin1String("--pages"))
            options.Pages = next.toInt(), ++i;
        else if (words[i] == QLatin1String("--first"))
            options.First = next.toUInt(), ++i;
        else if (words[i] == QLatin1String("--frame"))
            options.Frame = QSize(next.section(QLatin1Char('x'), 0, 0).toInt(),
                                  next.section(QLatin1Char('x'), 1, 1).toInt()),
            ++i;
        else if (words[i] == QLatin1String("--sets"))
            options.Sets = next.split(QLatin1Char(',')), ++i;
        else if (words[i] == QLatin1String("--keep"))
            options.Keep = next, ++i;
        else if (words[i] == QLatin1String("--no-straighten"))
            options.Straighten = false;
        else if (words[i] == QLatin1String("--tool"))
            options.Tool = next, ++i;
        else if (words[i] == QLatin1String("--before-after"))
            options.BeforeAfter = next, ++i;
        else {
            std::fprintf(stderr, "usage: import-photo-bench [--pages N] [--first SEED] "
                                 "[--frame WxH] [--sets table,even,clean] [--keep FOLDER] "
                                 "[--no-straighten] [--tool PINSOLA-IMPORT]\n"
                                 "       import-photo-bench --before-after OUT.jpg [--first SEED] "
                                 "[--frame WxH]\n");
            std::exit(2);
        }
    }
    return options;
}

} // namespace

int main(int argc, char* argv[]) {
    const QGuiApplication app(argc, argv);
    const Options options = ParseOptions(QCoreApplication::arguments().mid(1));
    const std::vector<Set> sets = {{QStringLiteral("table"), 0.8, 2},
                                   {QStringLiteral("even"), 0.9, 3},
                                   {QStringLiteral("clean"), 0.9, 3}};
    QTemporaryDir scratch;
    const QString folder = options.Keep.isEmpty() ? scratch.path() : options.Keep;
    QDir().mkpath(folder);
    TemplateOptions picture;
    picture.Straighten = options.Straighten;
    const int border = BorderFor(picture.Area);
    if (!options.BeforeAfter.isEmpty()) {
        const ColoringPage page(options.First);
        const QString input =
            WriteInput(QStringLiteral("table"), page, options.First, options.Frame, folder);
        WriteBeforeAfter(
            input,
            MakeTemplate(OpenPageSource(input, BuiltSvgRenderProgram())->Render(0, picture.Area),
                         picture)
                .Image,
            options.BeforeAfter);
        return 0;
    }
    for (const Set& set : sets) {
        if (!options.Sets.contains(set.Name))
            continue;
        int passed = 0;
        for (int i = 0; i < options.Pages; ++i) {
            const quint32 seed = options.First + quint32(i);
            const ColoringPage page(seed);
            const QString input = WriteInput(set.Name, page, seed, options.Frame, folder);
            QString verdict;
            try {
                const TemplatePicture made =
                    options.Tool.isEmpty()
                        ? MakeTemplate(OpenPageSource(input, BuiltSvgRenderProgram())
                                           ->Render(0, picture.Area),
                                       picture)
                        : RunTool(options.Tool, input, picture);
                const QImage reference = page.Rendered(made.Image.size(), border);
                const KeptRegions kept = RegionsKept(reference, made.Image);
                const double ink = InkShare(made.Image) / InkShare(reference);
                const bool pass =
                    kept.Kept >= set.RegionsKept * kept.Total && ink >= 0.5 && ink <= set.MostInk;
                passed += pass ? 1 : 0;
                verdict = QStringLiteral("areas %1/%2 ink %3%4 %5")
                              .arg(kept.Kept)
                              .arg(kept.Total)
                              .arg(ink, 0, 'f', 2)
                              .arg(made.Straightened ? QStringLiteral(" straightened") : QString())
                              .arg(pass ? QStringLiteral("pass") : QStringLiteral("FAIL"));
                if (!options.Keep.isEmpty()) {
                    made.Image.save(QFileInfo(input).path() + QLatin1Char('/') +
                                    QFileInfo(input).completeBaseName() + QStringLiteral(".png"));
                    reference.save(QFileInfo(input).path() + QLatin1Char('/') +
                                   QFileInfo(input).completeBaseName() +
                                   QStringLiteral("-reference.png"));
                    // The areas lost, red on the reference.
                    QImage lost = reference.convertToFormat(QImage::Format_RGB32);
                    for (const int i : kept.Lost)
                        lost.setPixel(i % lost.width(), i / lost.width(), qRgb(255, 0, 0));
                    lost.save(QFileInfo(input).path() + QLatin1Char('/') +
                              QFileInfo(input).completeBaseName() + QStringLiteral("-lost.png"));
                }
            } catch (const ImportError& error) {
                verdict = QStringLiteral("FAIL: %1").arg(error.Reason());
            }
            std::printf("%s %u: %s\n", qPrintable(set.Name), seed, qPrintable(verdict));
            std::fflush(stdout);
        }
        std::printf("%s: %d of %d pass\n", qPrintable(set.Name), passed, options.Pages);
    }
    return 0;
}
