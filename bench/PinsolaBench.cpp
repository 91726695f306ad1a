// pinsola-bench: times the colouring program's own fill, template draw and arrow press on any
// input, so that other tools can be timed on the same files; and one conversion of
// pinsola-import.

#include "ArrowPress.h"
#include "OpenCvFill.h"
#include "Processor.h"
#include "Stopwatch.h"
#include "bitmap/BitmapFile.h"
#include "cleaning/MakeTemplate.h"
#include "drawing/DrawingArea.h"
#include "fill/FloodFill.h"
#include "import/ColoringPages.h"
#include "import/PhotographedPage.h"
#include "regions/MarkBand.h"
#include "regions/PaintFocusMark.h"
#include "regions/RegionMap.h"
#include "regions/RegionNavigation.h"
#include "sources/ImportError.h"
#include "sources/PageSource.h"
#include "sources/SvgRenderChild.h"
#include "support/FillCases.h"
#include "ui/PictureViewPaint.h"

#include <QCoreApplication>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <optional>

namespace {

constexpr int DefaultRepeats = 10;
// The open fill against a memset is a matter of a millisecond or two: a hundred turns make it
// stable.
constexpr int OpenFillRepeats = 100;
constexpr int DefaultRegions = 2000;
constexpr TColor Red = 0x0000FF;

const char* const Usage =
    "usage:\n"
    "  pinsola-bench fill IMAGE.bmp X Y [--color N] [--repeat N]\n"
    "  pinsola-bench fill-cases [W H] [--repeat N]\n"
    "  pinsola-bench draw IMAGE.bmp W H [--repeat N]\n"
    "  pinsola-bench navigate W H [--repeat N]\n"
    "  pinsola-bench memset IMAGE.bmp [--repeat N]\n"
    "  pinsola-bench make-case NAME W H OUT.bmp\n"
    "  pinsola-bench import FILE [--repeat N]\n"
    "  pinsola-bench make-page W H OUT.png\n"
    "  pinsola-bench make-photo SEED W H OUT.jpg\n"
    "  pinsola-bench focus W H [TEMPLATE.bmp] [--regions N] [--repeat N]\n"
    "NAME is one of open, spiral, maze, serpentine, grid-cell. N may be decimal or 0x hex;\n"
    "a colour is 0x00BBGGRR, so 255 is red.\n";

struct UsageError {};
struct Failure {
    QString Message;
};

// The positional arguments and the --color and --repeat options of one command.
struct Arguments {
    QStringList Positional;
    TColor Color = Red;
    int Repeats = DefaultRepeats;
    int Regions = DefaultRegions;

    static Arguments Parse(const QStringList& words) {
        Arguments parsed;
        for (int i = 0; i < words.size(); ++i) {
            if (words[i] == QLatin1String("--color") && i + 1 < words.size())
                parsed.Color = Number(words[++i]);
            else if (words[i] == QLatin1String("--repeat") && i + 1 < words.size())
                parsed.Repeats = int(Number(words[++i]));
            else if (words[i] == QLatin1String("--regions") && i + 1 < words.size())
                parsed.Regions = int(Number(words[++i]));
            else if (words[i].startsWith(QLatin1String("--")))
                throw UsageError{};
            else
                parsed.Positional << words[i];
        }
        if (parsed.Repeats < 1 || parsed.Regions < 1)
            throw UsageError{};
        return parsed;
    }
    int Int(int i) const { return int(Number(Positional.value(i))); }

    static unsigned Number(const QString& word) {
        bool ok = false;
        const unsigned value = word.toUInt(&ok, 0);
        if (!ok)
            throw UsageError{};
        return value;
    }
};

void Report(qint64 filled, const std::vector<double>& milliseconds) {
    std::printf("filled=%lld median_ms=%.4f min_ms=%.4f\n", static_cast<long long>(filled),
                Median(milliseconds), Minimum(milliseconds));
}

std::vector<double> Time(int repeats, const std::function<void()>& prepare,
                         const std::function<void()>& work) {
    std::vector<double> milliseconds;
    for (int i = 0; i < repeats; ++i) {
        prepare();
        milliseconds.push_back(MillisecondsOf(work));
    }
    return milliseconds;
}

qint64 ChangedPixels(const QImage& before, const QImage& after) {
    qint64 changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        const uchar* a = before.constScanLine(y);
        const uchar* b = after.constScanLine(y);
        for (int x = 0; x < before.width() * 3; x += 3)
            changed += a[x] != b[x] || a[x + 1] != b[x + 1] || a[x + 2] != b[x + 2];
    }
    return changed;
}

// Shows the picture as a work copy, 1:1 in an area of its own size; returns that size.
QSize LoadAsWorkCopy(const QString& path, DrawingArea& area) {
    const std::optional<QImage> picture = ReadBitmapFile(path);
    if (!picture || !area.LoadWorkCopy(path, std::nullopt, picture->width(), picture->height()))
        throw Failure{QStringLiteral("cannot read %1").arg(path)};
    return picture->size();
}

void PrintProcessor() {
    std::printf("processor=\"%s\"\n", ProcessorName().c_str());
}

// Our fill's times and OpenCV's, from turns on fresh copies of the same input; their ratio is how
// many times faster ours is.
void ReportAgainstOpenCv(const InTurns& times, bool samePixels) {
    const std::vector<double>& ours = times.FirstMs;
    const std::vector<double>& opencv = times.SecondMs;
    std::printf(" opencv_median_ms=%.4f opencv_min_ms=%.4f x_opencv=%.2f x_opencv_best=%.2f%s\n",
                Median(opencv), Minimum(opencv), Median(opencv) / Median(ours),
                Minimum(opencv) / Minimum(ours), samePixels ? "" : " DIFFERENT_PIXELS");
}

// The picture is shown as a work copy, 1:1 in an area of its own size, so that the click runs
// the program's own rule: inside the picture, and no outline unless white. OpenCV's floodFill
// fills the same picture in turns with it.
void Fill(const Arguments& args) {
    if (args.Positional.size() != 3)
        throw UsageError{};
    DrawingArea area;
    LoadAsWorkCopy(args.Positional[0], area);
    area.Canvas().SetBrushColor(args.Color);
    const QImage original = area.Canvas().Image().copy();
    const int x = args.Int(1), y = args.Int(2);
    QImage theirs;
    // The canvas must own its copy alone, or the fill's first write would copy it in the timing.
    const InTurns times = TimeInTurns(
        args.Repeats, [&] { area.Canvas().Assign(original.copy()); }, [&] { area.Click(x, y); },
        [&] { theirs = original.copy(); },
        [&] { OpenCvFloodFill(theirs, x, y, area.Canvas().BrushColor()); });
    PrintProcessor();
    std::printf("filled=%lld median_ms=%.4f min_ms=%.4f",
                static_cast<long long>(ChangedPixels(original, area.Canvas().Image())),
                Median(times.FirstMs), Minimum(times.FirstMs));
    ReportAgainstOpenCv(times, theirs == area.Canvas().Image());
}

// Every generated case at W x H (4K unless given), our fill against OpenCV's in turns, and the
// open area's fill against a memset of the same bytes over a hundred turns.
void FillCases(const Arguments& args) {
    if (args.Positional.size() != 0 && args.Positional.size() != 2)
        throw UsageError{};
    const int width = args.Positional.isEmpty() ? 3840 : args.Int(0);
    const int height = args.Positional.isEmpty() ? 2160 : args.Int(1);
    PrintProcessor();
    FloodFiller filler;
    for (const FillCase kind : AllFillCases) {
        const FillInput input = MakeFillCase(kind, width, height);
        const int x = input.Click.x(), y = input.Click.y();
        QImage ours, theirs;
        QRect changed;
        const InTurns times = TimeInTurns(
            args.Repeats, [&] { ours = input.Image.copy(); },
            [&] { changed = filler.Fill(ours, x, y, Red); }, [&] { theirs = input.Image.copy(); },
            [&] { OpenCvFloodFill(theirs, x, y, Red); });
        std::printf("case=%s filled=%lld median_ms=%.4f min_ms=%.4f",
                    qPrintable(FillCaseName(kind)),
                    static_cast<long long>(ChangedPixels(input.Image, ours)), Median(times.FirstMs),
                    Minimum(times.FirstMs));
        ReportAgainstOpenCv(times, ours == theirs);
    }
    // Each fill paints the whole area over in the other colour, as a fresh copy would be.
    FillInput open = MakeFillCase(FillCase::OpenArea, width, height);
    MemsetReference memset(open.Image.sizeInBytes());
    int fills = 0;
    const InTurns times = TimeInTurns(
        OpenFillRepeats, [] {},
        [&] { filler.Fill(open.Image, 0, 0, fills++ % 2 == 0 ? Red : TColor(0x00FF00)); }, [] {},
        [&] { memset.Milliseconds(); });
    std::printf("open_fill_median_ms=%.4f memset_median_ms=%.4f x_memset=%.2f\n",
                Median(times.FirstMs), Median(times.SecondMs),
                Median(times.FirstMs) / Median(times.SecondMs));
}

void Draw(const Arguments& args) {
    if (args.Positional.size() != 3)
        throw UsageError{};
    const QString path = args.Positional[0];
    const int width = args.Int(1), height = args.Int(2);
    DrawingArea area;
    // Once untimed: the program draws into an area that already has its size.
    if (!area.LoadTemplate(path, width, height))
        throw Failure{QStringLiteral("cannot read %1").arg(path)};
    const auto draw = [&] { area.LoadTemplate(path, width, height); };
    Report(qint64(width) * height, Time(
                                       args.Repeats, [] {}, draw));
}

void Navigate(const Arguments& args) {
    if (args.Positional.size() != 2)
        throw UsageError{};
    const int width = args.Int(0), height = args.Int(1);
    ArrowPressRig rig(width, height);
    PlainWriteRead plain(rig.Folder(), rig.FileBytes());
    const InTurns times = TimeInTurns(
        args.Repeats, [&] { rig.PrepareNextPress(); }, [&] { rig.Press(); },
        [&] { plain.Prepare(); }, [&] { plain.WriteAndRead(); });
    PrintProcessor();
    std::printf("filled=%lld median_ms=%.4f min_ms=%.4f write_read_median_ms=%.4f "
                "x_write_read=%.2f\n",
                static_cast<long long>(qint64(width) * height), Median(times.FirstMs),
                Minimum(times.FirstMs), Median(times.SecondMs),
                Median(times.FirstMs) / Median(times.SecondMs));
}

// A memset of as many bytes as the picture takes in the drawing area: the fill's yardstick, timed
// in a process of its own as the fill is.
void Memset(const Arguments& args) {
    if (args.Positional.size() != 1)
        throw UsageError{};
    DrawingArea area;
    const QSize size = LoadAsWorkCopy(args.Positional[0], area);
    MemsetReference memset(area.Canvas().Image().sizeInBytes());
    const qint64 pixels = qint64(size.width()) * size.height();
    Report(pixels, Time(
                       args.Repeats, [] {}, [&] { memset.Milliseconds(); }));
}

void MakeCase(const Arguments& args) {
    if (args.Positional.size() != 4)
        throw UsageError{};
    const std::optional<FillCase> kind = FillCaseNamed(args.Positional[0]);
    if (!kind)
        throw UsageError{};
    const FillInput input = MakeFillCase(*kind, args.Int(1), args.Int(2));
    const QString out = args.Positional[3];
    if (!QImageWriter(out, "bmp").write(input.Image))
        throw Failure{QStringLiteral("cannot write %1").arg(out)};
    std::printf("click=%d,%d\n", input.Click.x(), input.Click.y());
}

// A line drawing for pinsola-import: rows of rings of 2-pixel lines on white, as 8-bit grey.
void MakePage(const Arguments& args) {
    if (args.Positional.size() != 3)
        throw UsageError{};
    QImage page(args.Int(0), args.Int(1), QImage::Format_Grayscale8);
    page.fill(255);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    const int cell = std::max(16, std::min(page.width(), page.height()) / 8);
    for (int y = 0; y + cell <= page.height(); y += cell)
        for (int x = 0; x + cell <= page.width(); x += cell)
            painter.drawEllipse(QRect(x + cell / 8, y + cell / 8, cell * 3 / 4, cell * 3 / 4));
    painter.end();
    const QString out = args.Positional[2];
    if (!QImageWriter(out, "png").write(page))
        throw Failure{QStringLiteral("cannot write %1").arg(out)};
}

// A colouring page of our own printed on A4 and photographed lying on a wooden desk as a phone
// takes it: the sheet over 55 to 80 % of a W x H frame, each corner moved by up to 8 % in
// perspective, a warm cast, a vignette, a hard shadow over one corner; JPEG at quality 80.
void MakePhoto(const Arguments& args) {
    if (args.Positional.size() != 4)
        throw UsageError{};
    TablePhoto how;
    how.Seed = quint32(args.Int(0));
    how.Frame = QSize(args.Int(1), args.Int(2));
    if (how.Frame.width() < 64 || how.Frame.height() < 64)
        throw UsageError{};
    QRandomGenerator random(how.Seed);
    how.SheetShare = 0.55 + 0.25 * random.generateDouble();
    how.Warmth = 0.2 + 0.2 * random.generateDouble();
    how.Shadow = 0.4 + 0.25 * random.generateDouble();
    const double sheetPixels = std::sqrt(how.SheetShare * how.Frame.width() * how.Frame.height() *
                                         SheetWidthMm / SheetHeightMm);
    const PhotoOnTable photo =
        PhotographOnTable(ColoringPage(how.Seed).Sheet(int(sheetPixels)), how);
    const QString out = args.Positional[3];
    QImageWriter writer(out, "jpg");
    writer.setQuality(80);
    if (!writer.write(photo.Frame))
        throw Failure{QStringLiteral("cannot write %1").arg(out)};
}

// One conversion of pinsola-import for a 1920 x 1080 screen, in its two halves: decoding the
// file's first page, and cleaning it into a template (finding and straightening a photographed
// sheet and levelling the light included). The goal is cleaning at most 3 times the decoding.
void Import(const Arguments& args) {
    if (args.Positional.size() != 1)
        throw UsageError{};
    const QString path = args.Positional[0];
    const TemplateOptions options;
    QImage page;
    const QString svgRenderer = FindSvgRenderProgram(QCoreApplication::applicationDirPath());
    const auto decode = [&] { page = OpenPageSource(path, svgRenderer)->Render(0, options.Area); };
    const std::vector<double> decoding = Time(
        args.Repeats, [] {}, decode);
    // Each cleaning takes over a copy of the page made before its clock starts, as the tool
    // hands its one decoded page over.
    QImage input, result;
    const std::vector<double> cleaning = Time(
        args.Repeats, [&] { input = page.copy(); },
        [&] { result = MakeTemplate(std::move(input), options).Image; });
    std::printf("page=%dx%d template=%dx%d decode_median_ms=%.2f clean_median_ms=%.2f "
                "x_decode=%.2f\n",
                page.width(), page.height(), result.width(), result.height(), Median(decoding),
                Median(cleaning), Median(cleaning) / Median(decoding));
}

// A grid of white cells between black lines 3 pixels wide, at least count cells, about square.
QImage RegionGrid(int width, int height, int count) {
    const int columns = std::max(1, int(std::lround(std::sqrt(double(count) * width / height))));
    const int rows = (count + columns - 1) / columns;
    constexpr int Line = 3;
    QImage grid(width, height, QImage::Format_RGB888);
    grid.fill(Qt::white);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x * columns % width < columns * Line || y * rows % height < rows * Line ||
                x >= width - Line || y >= height - Line)
                grid.setPixel(x, y, qRgb(0, 0, 0));
    return grid;
}

// The keyboard's focus mark on a template in a W x H drawing area, the given one or a grid of
// --regions regions: the template's draw as the first picture shows it (the regions are not found
// then), finding the regions (on the first key press), and each move of the mark until it is
// painted into a 32-bit frame as the view paints it.
void Focus(const Arguments& args) {
    if (args.Positional.size() != 2 && args.Positional.size() != 3)
        throw UsageError{};
    const int width = args.Int(0), height = args.Int(1);
    QTemporaryDir dir;
    QString path = args.Positional.value(2);
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("grid.bmp"));
        if (!dir.isValid() ||
            !QImageWriter(path, "bmp").write(RegionGrid(width, height, args.Regions)))
            throw Failure{QStringLiteral("cannot write %1").arg(path)};
    }
    DrawingArea area;
    const auto draw = [&] {
        if (!area.LoadTemplate(path, width, height))
            throw Failure{QStringLiteral("cannot read %1").arg(path)};
    };
    const std::vector<double> drawing = Time(
        args.Repeats, [] {}, draw);
    RegionMap map;
    const std::vector<double> finding = Time(
        args.Repeats, [] {},
        [&] { map = RegionMap::Find(area.Canvas().Image(), area.PictureRect()); });
    if (map.Count() == 0) {
        std::printf("regions=0 draw_median_ms=%.2f find_regions_median_ms=%.2f\n", Median(drawing),
                    Median(finding));
        return;
    }

    const ZoomView fitted = ZoomView::Fitted(QSize(width, height));
    QImage frame(width, height, QImage::Format_RGB32);
    frame.fill(Qt::black);
    const QPoint centre(width / 2, height / 2);
    int marked = *RegionNearest(map.Regions(), centre);
    std::vector<QRect> shown;
    RegionStep step = RegionStep::Right;
    std::vector<double> moves;
    // A walk row by row, there and back, as the arrow keys would take it.
    for (int i = 0; i < std::max(args.Repeats, 100); ++i) {
        moves.push_back(MillisecondsOf([&] {
            std::optional<int> next = RegionToward(map.Regions(), marked, step);
            if (!next) {
                step = step == RegionStep::Right ? RegionStep::Left : RegionStep::Right;
                next = RegionToward(map.Regions(), marked, RegionStep::Down);
            }
            marked = next.value_or(*RegionNearest(map.Regions(), centre));
            const std::vector<QRect> mark =
                MarkOnScreen(MarkBand(map, marked, FocusMarkWidth), fitted);
            QPainter painter(&frame);
            PaintPictureView(painter, area.Canvas().Image(), fitted,
                             RegionOf(shown) + RegionOf(mark), mark);
            shown = mark;
        }));
    }
    std::printf("regions=%d draw_median_ms=%.2f find_regions_median_ms=%.2f move_median_ms=%.3f "
                "move_max_ms=%.3f\n",
                map.Count(), Median(drawing), Median(finding), Median(moves),
                *std::max_element(moves.begin(), moves.end()));
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    const QStringList words = QCoreApplication::arguments().mid(1);
    const std::pair<const char*, void (*)(const Arguments&)> commands[] = {
        {"fill", Fill},     {"fill-cases", FillCases}, {"draw", Draw},     {"navigate", Navigate},
        {"memset", Memset}, {"make-case", MakeCase},   {"import", Import}, {"make-page", MakePage},
        {"focus", Focus},   {"make-photo", MakePhoto}};
    try {
        for (const auto& [name, run] : commands)
            if (!words.isEmpty() && words.front() == QLatin1String(name)) {
                run(Arguments::Parse(words.mid(1)));
                return 0;
            }
        throw UsageError{};
    } catch (const UsageError&) {
        std::fputs(Usage, stderr);
        return 2;
    } catch (const ImportError& error) {
        std::fprintf(stderr, "pinsola-bench: %s: %s\n", qPrintable(words.value(1)), error.what());
    } catch (const Failure& failure) {
        std::fprintf(stderr, "pinsola-bench: %s\n", qPrintable(failure.Message));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pinsola-bench: %s\n", error.what());
    }
    return 1;
}
