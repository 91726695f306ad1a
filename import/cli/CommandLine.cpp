#include "cli/CommandLine.h"

#include "sources/InputLimits.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <cstring>

namespace {

constexpr int MinAreaSide = 32;
constexpr int MaxAreaSide = 16384;
constexpr int MaxCleaningDistance = 64;

const char* const Description =
    "Turns pictures (PNG, JPEG, GIF, BMP, WebP, TIFF), SVG drawings and PDF pages into clean\n"
    "black-and-white templates for Pinsola, one 24-bit bitmap per picture or page, written into\n"
    "Pinsola's templates folder. Existing templates are kept unless --force is given.\n"
    "\n"
    "Inputs above 256 MB, pictures above 64 megapixels and PDFs above 500 pages are refused.\n"
    "Exit status: 0 when every input gave its templates, 1 when any failed, 2 for bad usage.";

struct Options {
    QCommandLineOption to{QStringLiteral("to"),
                          QStringLiteral("Write the templates into <folder> instead of Pinsola's."),
                          QStringLiteral("folder")};
    QCommandLineOption size{QStringLiteral("size"),
                            QStringLiteral("Size the templates for a <W>x<H> drawing area instead of "
                                           "the one Pinsola lays out on this screen."),
                            QStringLiteral("WxH")};
    QCommandLineOption pages{QStringLiteral("pages"),
                             QStringLiteral("Convert only these PDF pages, e.g. 1,3-5."),
                             QStringLiteral("list")};
    QCommandLineOption force{QStringLiteral("force"), QStringLiteral("Replace existing templates.")};
    QCommandLineOption keepMargins{QStringLiteral("keep-margins"),
                                   QStringLiteral("Keep the whole page instead of trimming the white "
                                                  "around the drawing.")};
    QCommandLineOption threshold{QStringLiteral("threshold"),
                                 QStringLiteral("Grey level (0-255) at or below which the page counts "
                                                "as ink, instead of finding it."),
                                 QStringLiteral("N")};
    QCommandLineOption despeckle{QStringLiteral("despeckle"),
                                 QStringLiteral("Remove specks of ink and enclosed white islands that "
                                                "fit in an <N>-pixel square (default 2)."),
                                 QStringLiteral("N")};
    QCommandLineOption closeGaps{QStringLiteral("close-gaps"),
                                 QStringLiteral("Bridge breaks in outlines up to <N> pixels "
                                                "(default 2)."),
                                 QStringLiteral("N")};
    QCommandLineOption lineWidth{QStringLiteral("line-width"),
                                 QStringLiteral("Make every line at least <N> pixels wide "
                                                "(default 2)."),
                                 QStringLiteral("N")};
    QCommandLineOption gui{QStringLiteral("gui"),
                           QStringLiteral("Show the outcome in a window instead of on the terminal.")};
};

struct BadValue {
    QString problem;
};

int Number(const QCommandLineParser& parser, const QCommandLineOption& option, int low, int high) {
    bool ok = false;
    const QString text = parser.value(option);
    const int value = text.toInt(&ok, 10);
    if (!ok || value < low || value > high)
        throw BadValue{QStringLiteral("--%1 wants a whole number from %2 to %3, not '%4'")
                           .arg(option.names().front())
                           .arg(low)
                           .arg(high)
                           .arg(text)};
    return value;
}

QSize AreaSize(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    const QSize size = match.hasMatch()
                           ? QSize(match.captured(1).toInt(), match.captured(2).toInt())
                           : QSize();
    const bool fits = size.width() >= MinAreaSide && size.height() >= MinAreaSide &&
                      size.width() <= MaxAreaSide && size.height() <= MaxAreaSide &&
                      qint64(size.width()) * size.height() <= MaxPicturePixels;
    if (!fits)
        throw BadValue{QStringLiteral("--size wants WxH, each side from %1 to %2 pixels and at "
                                      "most %3 megapixels, not '%4'")
                           .arg(MinAreaSide)
                           .arg(MaxAreaSide)
                           .arg(MaxPicturePixels >> 20)
                           .arg(text)};
    return size;
}

void ReadValues(const QCommandLineParser& parser, const Options& o, ImportSettings& settings) {
    TemplateOptions& picture = settings.picture;
    picture.area = QSize();
    if (parser.isSet(o.to))
        settings.folder = parser.value(o.to);
    if (parser.isSet(o.size))
        picture.area = AreaSize(parser.value(o.size));
    if (parser.isSet(o.pages)) {
        settings.pages = ParsePageSelection(parser.value(o.pages));
        if (!settings.pages)
            throw BadValue{QStringLiteral("--pages wants page numbers and ranges such as 1,3-5, "
                                          "not '%1'")
                               .arg(parser.value(o.pages))};
    }
    if (parser.isSet(o.threshold))
        picture.threshold = Number(parser, o.threshold, 0, 255);
    if (parser.isSet(o.despeckle))
        picture.despeckle = Number(parser, o.despeckle, 0, MaxCleaningDistance);
    if (parser.isSet(o.closeGaps))
        picture.closeGaps = Number(parser, o.closeGaps, 0, MaxCleaningDistance);
    if (parser.isSet(o.lineWidth))
        picture.lineWidth = Number(parser, o.lineWidth, 1, MaxCleaningDistance);
    settings.replace = parser.isSet(o.force);
    picture.keepMargins = parser.isSet(o.keepMargins);
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(Description));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const Options o;
    parser.addOptions({o.to, o.size, o.pages, o.force, o.keepMargins, o.threshold, o.despeckle,
                       o.closeGaps, o.lineWidth, o.gui});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Pictures, SVG drawings or PDF documents."),
                                 QStringLiteral("FILE..."));

    CommandLine result;
    result.help = parser.helpText();
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::BadUsage;
        result.problem = parser.errorText();
        return result;
    }
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::Help;
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::Version;
        return result;
    }
    try {
        ReadValues(parser, o, result.settings);
    } catch (const BadValue& bad) {
        result.action = CommandLine::Action::BadUsage;
        result.problem = bad.problem;
        return result;
    }
    result.settings.inputs = parser.positionalArguments();
    result.window = parser.isSet(o.gui);
    if (result.settings.inputs.isEmpty()) {
        result.action = CommandLine::Action::BadUsage;
        result.problem = QStringLiteral("no input files");
    }
    return result;
}

bool WantsWindow(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        if (std::strcmp(argv[i], "--gui") == 0)
            return true;
    }
    return false;
}
