/*
 * Turns the arguments into a CommandLine without printing or exiting, which leaves both to the
 * caller. ParseCommandLine declares the options, lets Qt split the arguments and hands them to
 * ReadValues, which checks numbers, sizes and page lists and writes them into the import settings.
 * A value that is refused travels as a BadValue and ends as a BadUsage result with its text.
 * WantsWindow stands apart: it looks at the raw arguments and needs no Qt application.
 */
#include "cli/CommandLine.h"

#include "sources/InputLimits.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <cstring>

namespace {

// Both limits are themselves allowed, for either side of --size, in pixels.
constexpr int MinAreaSide = 32;
constexpr int MaxAreaSide = 16384;
constexpr int MaxCleaningDistance = 64;

//: pinsola-import --help: what the tool does. Keep the option names and the limits as they are.
const char* const Description = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Turns pictures (PNG, JPEG, GIF, BMP, WebP, TIFF), SVG drawings and PDF pages into clean\n"
    "black-and-white templates for Pinsola, one 24-bit bitmap per picture or page, written into\n"
    "Pinsola's templates folder. Existing templates are kept unless --force is given.\n"
    "\n"
    "Inputs above 256 MB, pictures above 64 megapixels and PDFs above 500 pages are refused,\n"
    "and so are SVG drawings that need more memory or time to draw than a page does.\n"
    "Exit status: 0 when every input gave its templates, 1 when any failed, 2 for bad usage.");

// The texts are translated while an object is being made, so make one only after the program's
// translations are installed.
struct Options {
    QCommandLineOption To{
        QStringLiteral("to"),
        QCoreApplication::translate("CommandLine",
                                    "Write the templates into <folder> instead of Pinsola's."),
        QStringLiteral("folder")};
    QCommandLineOption Size{
        QStringLiteral("size"),
        QCoreApplication::translate("CommandLine",
                                    "Size the templates for a <W>x<H> drawing area instead of "
                                    "the one Pinsola lays out on this screen."),
        QStringLiteral("WxH")};
    QCommandLineOption Pages{
        QStringLiteral("pages"),
        QCoreApplication::translate("CommandLine", "Convert only these PDF pages, e.g. 1,3-5."),
        QStringLiteral("list")};
    QCommandLineOption Force{
        QStringLiteral("force"),
        QCoreApplication::translate("CommandLine", "Replace existing templates.")};
    QCommandLineOption KeepMargins{
        QStringLiteral("keep-margins"),
        QCoreApplication::translate("CommandLine",
                                    "Keep the whole page instead of trimming the white "
                                    "around the drawing.")};
    QCommandLineOption Threshold{
        QStringLiteral("threshold"),
        QCoreApplication::translate("CommandLine",
                                    "Grey level (0-255) at or below which the page counts "
                                    "as ink, instead of finding it."),
        QStringLiteral("N")};
    QCommandLineOption Despeckle{
        QStringLiteral("despeckle"),
        QCoreApplication::translate("CommandLine",
                                    "Remove specks of ink and enclosed white islands that "
                                    "fit in an <N>-pixel square (default 2)."),
        QStringLiteral("N")};
    QCommandLineOption CloseGaps{
        QStringLiteral("close-gaps"),
        QCoreApplication::translate("CommandLine", "Bridge breaks in outlines up to <N> pixels "
                                                   "(default 2)."),
        QStringLiteral("N")};
    QCommandLineOption LineWidth{
        QStringLiteral("line-width"),
        QCoreApplication::translate("CommandLine", "Make every line at least <N> pixels wide "
                                                   "(default 2)."),
        QStringLiteral("N")};
    QCommandLineOption NoStraighten{
        QStringLiteral("no-straighten"),
        QCoreApplication::translate("CommandLine",
                                    "Take a photo as it is instead of finding the sheet of "
                                    "paper in it and straightening it.")};
    // Declared so that the parser accepts it and the help lists it; WantsWindow has settled the
    // matter before this parser runs.
    QCommandLineOption Gui{
        QStringLiteral("gui"),
        QCoreApplication::translate("CommandLine",
                                    "Show the outcome in a window instead of on the terminal.")};
};

// Carries the text for the user up to ParseCommandLine, which must catch it: it does not derive
// from std::exception, so the handler in RunImport would let it pass.
struct BadValue {
    QString Problem;
};

// Reads a decimal number, both bounds included. Text that is no number or overflows an int leaves
// ok false and is refused like a value out of range: with bounds 0 and 255, 255 passes while 256
// and 0x10 throw.
int Number(const QCommandLineParser& parser, const QCommandLineOption& option, int low, int high) {
    bool ok = false;
    const QString text = parser.value(option);
    const int value = text.toInt(&ok, 10);
    // The user's text is filled in last, since a later arg() would replace a %1 typed in it.
    if (!ok || value < low || value > high)
        throw BadValue{QCoreApplication::translate(
                           "CommandLine", "--%1 wants a whole number from %2 to %3, not '%4'")
                           .arg(option.names().front())
                           .arg(low)
                           .arg(high)
                           .arg(text)};
    return value;
}

QSize AreaSize(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    // Text of another shape becomes the invalid QSize of -1 by -1, which the smallest side below
    // refuses. Five digits at most keep toInt from overflowing.
    const QSize size =
        match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
    // 800x600 meets the side limits and 20x600 fails on its width; two permitted sides must still
    // keep their product, taken in 64 bits, within MaxPicturePixels.
    const bool fits = size.width() >= MinAreaSide && size.height() >= MinAreaSide &&
                      size.width() <= MaxAreaSide && size.height() <= MaxAreaSide &&
                      qint64(size.width()) * size.height() <= MaxPicturePixels;
    if (!fits)
        throw BadValue{QCoreApplication::translate(
                           "CommandLine", "--size wants WxH, each side from %1 to %2 pixels and at "
                                          "most %3 megapixels, not '%4'")
                           .arg(MinAreaSide)
                           .arg(MaxAreaSide)
                           .arg(MaxPicturePixels >> 20)
                           .arg(text)};
    return size;
}

// An option with a value is written only when given, so the settings otherwise keep what they
// held; the three switches at the end are written either way. The first bad value throws and can
// leave the settings partly filled.
void ReadValues(const QCommandLineParser& parser, const Options& o, ImportSettings& settings) {
    TemplateOptions& picture = settings.Picture;
    // Empty marks the size as not given; RunImport then puts the default drawing area here.
    picture.Area = QSize();
    if (parser.isSet(o.To))
        settings.Folder = parser.value(o.To);
    if (parser.isSet(o.Size))
        picture.Area = AreaSize(parser.value(o.Size));
    if (parser.isSet(o.Pages)) {
        settings.Pages = ParsePageSelection(parser.value(o.Pages));
        if (!settings.Pages)
            throw BadValue{
                QCoreApplication::translate("CommandLine",
                                            "--pages wants page numbers and ranges such as 1,3-5, "
                                            "not '%1'")
                    .arg(parser.value(o.Pages))};
    }
    if (parser.isSet(o.Threshold))
        picture.Threshold = Number(parser, o.Threshold, 0, 255);
    if (parser.isSet(o.Despeckle))
        picture.Cleaning.Despeckle = Number(parser, o.Despeckle, 0, MaxCleaningDistance);
    if (parser.isSet(o.CloseGaps))
        picture.Cleaning.CloseGaps = Number(parser, o.CloseGaps, 0, MaxCleaningDistance);
    // The lowest width is 1, while the two distances above may be 0.
    if (parser.isSet(o.LineWidth))
        picture.Cleaning.LineWidth = Number(parser, o.LineWidth, 1, MaxCleaningDistance);
    settings.Replace = parser.isSet(o.Force);
    picture.KeepMargins = parser.isSet(o.KeepMargins);
    picture.Straighten = !parser.isSet(o.NoStraighten);
}

} // namespace

// The checks have an order: arguments Qt cannot parse, help, version, bad values, and last a lack
// of inputs. So --help with --size 9x9 still shows the help, while --help beside an unknown option
// is bad usage.
CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", Description));
    // Not Qt's help option: that adds --help-all, which lists Qt's own options as well.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Show the options and exit."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const Options o;
    parser.addOptions({o.To, o.Size, o.Pages, o.Force, o.KeepMargins, o.Threshold, o.Despeckle,
                       o.CloseGaps, o.LineWidth, o.NoStraighten, o.Gui});
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("CommandLine", "Pictures, SVG drawings or PDF documents."),
        QStringLiteral("FILE..."));

    CommandLine result;
    // Taken once every option and FILE are declared, since the text lists what the parser knows by
    // then.
    result.Help = parser.helpText();
    // parse() reports an error and returns, where process() would print it and end the program.
    if (!parser.parse(arguments)) {
        result.Action = CommandLine::Action::BadUsage;
        result.Problem = parser.errorText();
        return result;
    }
    if (parser.isSet(help)) {
        result.Action = CommandLine::Action::Help;
        return result;
    }
    if (parser.isSet(version)) {
        result.Action = CommandLine::Action::Version;
        return result;
    }
    try {
        ReadValues(parser, o, result.Settings);
    } catch (const BadValue& bad) {
        result.Action = CommandLine::Action::BadUsage;
        result.Problem = bad.Problem;
        return result;
    }
    result.Settings.Inputs = parser.positionalArguments();
    if (result.Settings.Inputs.isEmpty()) {
        result.Action = CommandLine::Action::BadUsage;
        result.Problem = QCoreApplication::translate("CommandLine", "no input files");
    }
    return result;
}

// Only an argument that is exactly --gui counts. After -- come file names, so a file called --gui
// there does not ask for the window.
bool WantsWindow(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        if (std::strcmp(argv[i], "--gui") == 0)
            return true;
    }
    return false;
}
