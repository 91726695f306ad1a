// Generated inputs of every kind through the whole conversion: the templates are pure black and
// white 24-bit bitmaps, Pinsola's own fill stays inside their outlines on two screen sizes, SVG
// features draw as the same drawing in plain paths, a photographed page keeps its areas, names
// and the skip rule hold, bad inputs fail with a reason while the others still convert, and
// hostile SVG drawings are refused within the render limits.
#include "HostileSvgs.h"
#include "ImportInputs.h"
#include "ImportRun.h"
#include "PhotographedPage.h"
#include "SvgInputs.h"
#include "TemplateMeasures.h"
#include "drawing/DrawingArea.h"
#include "sources/DrawingAreaSize.h"
#include "sources/RenderLimits.h"
#include "support/TestPictures.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <functional>
#include <future>

#include <sys/stat.h>

namespace {

using Writer = std::function<void(const QString&, QSize area)>;

// Checks the file itself before its pixels: in a bitmap, byte 28 starts the bits-per-pixel field,
// so reading 30 bytes covers it. That has to be done on the raw bytes, because QImage hides the
// depth the file was stored with. A failed check returns from this helper only; the calling test
// is marked failed but runs on to its next statement.
void CheckPureBlackAndWhiteBitmap(const QString& path) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray header = file.read(30);
    QCOMPARE(header.left(2), QByteArray("BM"));
    QCOMPARE(int(header[28]), 24);
    const QImage image(path);
    QVERIFY(!image.isNull());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // pixel() gives an opaque colour for an image without alpha and qRgb() sets full alpha
            // too, so the whole values can be compared. A grey such as 254,254,254 left by
            // smoothing fails.
            const QRgb p = image.pixel(x, y);
            if (p != qRgb(0, 0, 0) && p != qRgb(255, 255, 255))
                QFAIL(qPrintable(QStringLiteral("%1: pixel %2,%3 is neither black nor white")
                                     .arg(path)
                                     .arg(x)
                                     .arg(y)));
        }
}

// Shows the template as Pinsola does on a screen of this size and clicks the middle of the
// picture, which lies inside its outline. True when the fill stayed inside: the paper just
// inside the frame, outside the outline, is still white.
bool FillStaysInside(const QString& path, QSize screen) {
    const QSize size = DrawingAreaFor(screen);
    DrawingArea area;
    if (!area.LoadTemplate(path, size.width(), size.height()))
        return false;
    // The picture need not fill the drawing area, so the click and the samples are taken from
    // where it was placed, not from the canvas edges.
    const TRect r = area.PictureRect();
    const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    area.Canvas().SetBrushColor(Red);
    area.Click(x, y);
    const AreaBitmap& canvas = area.Canvas();
    // The red middle proves that the click painted at all; without it, a click that did nothing
    // would pass as a fill that stayed inside. The two opposite corners then show whether paint
    // got out through the outline.
    return canvas.PixelColor(x, y) == Red && canvas.PixelColor(r.Left + 2, r.Top + 2) == White &&
           canvas.PixelColor(r.Right - 3, r.Bottom - 3) == White;
}

// Hidden files are listed too, so a leftover under a dotted name shows up in a comparison. Sorting
// by name lets callers compare with a fixed list.
QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Writes the plain document beside the target first, then has qpdf encrypt it into the target. The
// user password is not blank, so the document cannot be opened without one.
void WriteEncryptedPdf(const QString& path) {
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    QVERIFY2(!qpdf.isEmpty(), "qpdf is missing: scripts/deps installs it");
    WriteTwoPagePdf(path + QStringLiteral(".plain"));
    const int status = QProcess::execute(
        qpdf, {"--encrypt", "user", "owner", "256", "--", path + QStringLiteral(".plain"), path});
    // QProcess::execute returns a negative number when qpdf cannot start or crashes, so this check
    // covers that as well as an error from qpdf itself.
    QCOMPARE(status, 0);
}

// The painter is declared after the writer and so is destroyed first, which ends the painting and
// completes the PDF before the function returns.
void WritePdfPages(const QString& path, int pages) {
    QPdfWriter writer(path);
    QPainter painter(&writer);
    for (int i = 0; i < pages; ++i) {
        // The writer starts out on its first page. Asking for a new one only from the second round
        // on gives exactly the requested count: 501 rounds make 500 new pages.
        if (i > 0)
            writer.newPage();
        painter.drawRect(100, 100, 500, 500);
    }
}

// The paper is 250, not 255, so the page counts as blank only if the conversion takes nearly white
// for white.
void WriteWhitePng(const QString& path) {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 250));
    QVERIFY(image.save(path, "png"));
}

// Keeps the first half of a good file. The PNG signature and header stand at the start and
// survive, so the input is still recognised as a picture and fails later, in decoding.
void WriteTruncatedPng(const QString& path) {
    WriteThinLinePage(path + QStringLiteral(".whole"));
    QFile whole(path + QStringLiteral(".whole"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    WriteBytes(path, whole.read(whole.size() / 2));
}

// Runs the import on a thread of its own and ends the test at once, as failed, when it waits on
// its input instead of finishing.
ImportRun RunWithin(std::chrono::seconds limit, const std::function<ImportRun()>& run) {
    // The launch policy must be async. A deferred task would not start until get(), and wait_for
    // would report it as deferred, never as a timeout.
    auto task = std::async(std::launch::async, run);
    // Failing the test in the usual way would not help here: the future of std::async waits for
    // its task when destroyed, so returning would hang on the same stuck import. qFatal ends the
    // whole process instead.
    if (task.wait_for(limit) == std::future_status::timeout)
        qFatal("the import did not finish within %d seconds", int(limit.count()));
    return task.get();
}

} // namespace

// Most tests here come in pairs: Qt Test calls the _data slot to fill a table, then the slot of
// the same name once for each row. Rows carry the function that makes the input rather than the
// input itself, so each file is written into the temporary folder of the run that uses it. The
// folder for SVG features is a member instead, because the drawings are built in the _data slots
// and must still find their files when the rows run.
class TestImportInputs : public QObject {
    Q_OBJECT
    QTemporaryDir features_; // the other files of the user's an SVG may point at
private slots:
    // Seven inputs on two screens make fourteen rows. A Writer takes the drawing area because the
    // broken outlines are made for it; the other inputs are the same on both screens.
    void templatesAreCleanAndHoldTheFill_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<Writer>("write");
        QTest::addColumn<QStringList>("templates");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("fillHolds");
        // Wraps a writer that has no use for the area, so that all rows share one column type.
        const auto ignoreArea = [](void (*write)(const QString&)) {
            return Writer([write](const QString& path, QSize) { write(path); });
        };
        for (const QSize screen : {QSize(1024, 768), QSize(1920, 1080)}) {
            // The screen width goes into the row name to tell the two rows of each input apart, as
            // in "SVG on 1024" and "SVG on 1920".
            const QByteArray on = QByteArray(" on ") + QByteArray::number(screen.width());
            QTest::newRow("noisy JPEG circle" + on)
                << "circle.jpg" << ignoreArea(WriteNoisyJpegCircle) << QStringList{"circle.bmp"}
                << screen << true;
            QTest::newRow("transparent PNG" + on) << "clear.png" << ignoreArea(WriteTransparentPng)
                                                  << QStringList{"clear.bmp"} << screen << true;
            QTest::newRow("SVG" + on) << "drawing.svg" << ignoreArea(WriteSvg)
                                      << QStringList{"drawing.bmp"} << screen << true;
            QTest::newRow("two-page PDF" + on)
                << "book.pdf" << ignoreArea(WriteTwoPagePdf)
                << QStringList{"book-01.bmp", "book-02.bmp"} << screen << true;
            // This row and the next fix the limit for closing gaps from both sides: a break of 2
            // pixels is closed and holds the fill, one of 3 is left open and lets it out.
            QTest::newRow("2-pixel break" + on)
                << "broken.png" << Writer([](const QString& path, QSize area) {
                       WriteBrokenOutline(path, area, 2);
                   })
                << QStringList{"broken.bmp"} << screen << true;
            QTest::newRow("3-pixel break stays open" + on)
                << "open.png" << Writer([](const QString& path, QSize area) {
                       WriteBrokenOutline(path, area, 3);
                   })
                << QStringList{"open.bmp"} << screen << false;
            QTest::newRow("A4 300 dpi, 1-pixel lines" + on)
                << "page.png" << ignoreArea(WriteThinLinePage) << QStringList{"page.bmp"} << screen
                << true;
        }
    }
    void templatesAreCleanAndHoldTheFill() {
        QFETCH(QString, input);
        QFETCH(Writer, write);
        QFETCH(QStringList, templates);
        QFETCH(QSize, screen);
        QFETCH(bool, fillHolds);
        QTemporaryDir dir;
        const QString source = dir.filePath(input), folder = dir.filePath("predlohy");
        const QSize area = DrawingAreaFor(screen);
        // The writer gets the same area the job converts for, so a break made for one screen is
        // never tested on the other.
        write(source, area);
        const ImportRun run = RunImportJob({source}, folder, area);
        QVERIFY2(run.Failed == 0, qPrintable(run.Lines(ImportEvent::Kind::Failed).join('\n')));
        // An exact match of the folder's contents: it catches a missing page, a wrong name and any
        // extra file alike.
        QCOMPARE(FilesIn(folder), templates);
        for (const QString& name : templates) {
            const QString path = QDir(folder).filePath(name);
            CheckPureBlackAndWhiteBitmap(path);
            const QSize size = QImage(path).size();
            // Together these two checks mean the template is as large as the area allows. With an
            // area of 914 x 711, a size of 483 x 711 passes, while 483 x 700 touches neither limit
            // and fails.
            QVERIFY(size.width() <= area.width() && size.height() <= area.height());
            QVERIFY(size.width() == area.width() || size.height() == area.height());
            // Compared with the expected value rather than simply required, since the row with the
            // open outline has to let the paint out.
            QCOMPARE(FillStaysInside(path, screen), fillHolds);
        }
    }

    // Each drawing and its plain twin, as templates of the same size: the ink matches within a
    // few percent and the same areas exist.
    void svgFeaturesDrawAsThePlainDrawing_data() {
        QTest::addColumn<QByteArray>("drawing");
        QTest::addColumn<QByteArray>("plain");
        for (const SvgFeature& feature : SvgFeatures(features_.path()))
            QTest::newRow(feature.Name.constData()) << feature.Drawing << feature.Plain;
    }
    void svgFeaturesDrawAsThePlainDrawing() {
        QFETCH(QByteArray, drawing);
        QFETCH(QByteArray, plain);
        QTemporaryDir dir;
        WriteBytes(dir.filePath("drawing.svg"), drawing);
        WriteBytes(dir.filePath("plain.svg"), plain);
        ImportSettings settings;
        // Both drawings go through one job with the same settings, so a difference between the
        // templates comes from the drawings alone.
        settings.Inputs = QStringList{dir.filePath("drawing.svg"), dir.filePath("plain.svg")};
        settings.Folder = dir.filePath("out");
        settings.Picture.Area = QSize(900, 450);
        settings.Picture.KeepMargins = true;
        const ImportRun run = RunImportJob(settings);
        QVERIFY2(run.Failed == 0, qPrintable(run.Lines(ImportEvent::Kind::Failed).join('\n')));
        const QImage made(dir.filePath("out/drawing.bmp")), twin(dir.filePath("out/plain.bmp"));
        QCOMPARE(made.size(), twin.size());
        const double ink = InkShare(made), twinInk = InkShare(twin);
        // The tolerance is relative to the plain twin: if its ink share is 0.10, anything from
        // 0.095 to 0.105 passes.
        QVERIFY2(std::abs(ink - twinInk) <= 0.05 * twinInk,
                 qPrintable(QStringLiteral("ink %1, plain %2").arg(ink).arg(twinInk)));
        const std::vector<int> regions = WhiteRegions(made), twinRegions = WhiteRegions(twin);
        // The counts must agree before the loop, which uses one index for both lists.
        QCOMPARE(regions.size(), twinRegions.size());
        // Areas are paired by their position in the lists. The allowed difference is a tenth in
        // whole numbers: a plain area of 1234 pixels may be off by 123, and one below 10 pixels
        // must match exactly.
        for (std::size_t i = 0; i < regions.size(); ++i)
            QVERIFY2(std::abs(regions[i] - twinRegions[i]) <= twinRegions[i] / 10,
                     qPrintable(QStringLiteral("area %1: %2 pixels, plain %3")
                                    .arg(i)
                                    .arg(regions[i])
                                    .arg(twinRegions[i])));
    }

    // A page photographed under light falling off across it and a shadow keeps most of the clean
    // page's regions, little more ink, and is no photo; so with a threshold given, which applies to
    // the levelled page.
    void aPhotographedPageKeepsItsRegions_data() {
        // An empty optional leaves the choice of threshold to the conversion; 128 sets it by hand.
        QTest::addColumn<std::optional<int>>("threshold");
        QTest::newRow("threshold found") << std::optional<int>();
        QTest::newRow("threshold given") << std::optional<int>(128);
    }
    void aPhotographedPageKeepsItsRegions() {
        QFETCH(std::optional<int>, threshold);
        QTemporaryDir dir;
        WriteOutlinePage(dir.filePath("clean.png"));
        WritePhotographedPage(dir.filePath("photo.jpg"));
        ImportSettings settings;
        settings.Inputs = QStringList{dir.filePath("clean.png"), dir.filePath("photo.jpg")};
        settings.Folder = dir.filePath("out");
        settings.Picture.Area = DrawingAreaFor({1920, 1080});
        settings.Picture.Threshold = threshold;
        const ImportRun run = RunImportJob(settings);
        QVERIFY2(run.Failed == 0, qPrintable(run.Lines(ImportEvent::Kind::Failed).join('\n')));
        // The clean page and the photographed one must both pass without any warning, so neither
        // may be reported as looking like a photo.
        QCOMPARE(run.Lines(ImportEvent::Kind::Warning), QStringList());
        const QImage clean(dir.filePath("out/clean.bmp")), photo(dir.filePath("out/photo.bmp"));
        const std::size_t regions = WhiteRegions(clean).size(), kept = WhiteRegions(photo).size();
        // At least four fifths, written without division so that nothing is rounded: of 50 areas,
        // 40 are enough (200 against 200) and 39 are not (195).
        QVERIFY2(kept * 5 >= regions * 4,
                 qPrintable(QStringLiteral("%1 of %2 areas").arg(kept).arg(regions)));
        QVERIFY2(InkShare(photo) <= 2 * InkShare(clean),
                 qPrintable(
                     QStringLiteral("ink %1, clean %2").arg(InkShare(photo)).arg(InkShare(clean))));
    }

    void existingTemplatesAreSkippedUnlessForced() {
        QTemporaryDir dir;
        // Neither level of this folder exists yet, so the first run also has to create the path.
        const QString folder = dir.filePath("new/predlohy");
        WriteTransparentPng(dir.filePath("cat.png"));
        WriteTwoPagePdf(dir.filePath("book.pdf"));
        const QStringList inputs{dir.filePath("cat.png"), dir.filePath("book.pdf")};
        const QSize area(640, 480);
        // One template from the picture and two from the PDF.
        QCOMPARE(RunImportJob(inputs, folder, area).Written, 3);

        // Puts recognisable bytes in place of a template, so that a later look shows whether the
        // file was left alone or rewritten.
        WriteBytes(QDir(folder).filePath("book-02.bmp"), "mine");
        const ImportRun again = RunImportJob(inputs, folder, area);
        QCOMPARE(again.Written, 0);
        QCOMPARE(again.Failed, 0);
        const QStringList skipped = again.Lines(ImportEvent::Kind::Skipped);
        // Skipping counts each page, not each input, and the lines follow the order of the inputs:
        // the picture, then pages 1 and 2 of the book. That makes index 2 the second page.
        QCOMPARE(skipped.size(), 3);
        QVERIFY(
            skipped[2].startsWith("pinsola-import: " + dir.filePath("book.pdf") + ": page 2: "));
        QVERIFY(skipped[2].contains("book-02.bmp already exists"));
        QFile mine(QDir(folder).filePath("book-02.bmp"));
        QVERIFY(mine.open(QIODevice::ReadOnly));
        QCOMPARE(mine.readAll(), QByteArray("mine"));
        mine.close();

        // The last argument forces replacement. The bitmap check that follows would fail on the
        // text put there earlier, which proves that the file was really rewritten.
        QCOMPARE(RunImportJob(inputs, folder, area, true).Written, 3);
        CheckPureBlackAndWhiteBitmap(QDir(folder).filePath("book-02.bmp"));
        // Nothing staged is left behind.
        QCOMPARE(FilesIn(folder), (QStringList{"book-01.bmp", "book-02.bmp", "cat.bmp"}));
    }

    void pagesChooseWhichPagesBecomeTemplates() {
        QTemporaryDir dir;
        WriteTwoPagePdf(dir.filePath("book.pdf"));
        WriteSvg(dir.filePath("drawing.svg"));
        ImportSettings settings;
        settings.Inputs = QStringList{dir.filePath("book.pdf"), dir.filePath("drawing.svg")};
        settings.Folder = dir.filePath("out");
        settings.Picture.Area = QSize(400, 300);
        // The book has only page 2 of this range. Pages 3 and 4 are both missing, yet they give a
        // single failure, naming the first. The drawing is converted although the selection leaves
        // out page 1.
        settings.Pages = ParsePageSelection("2-4");
        const ImportRun run = RunImportJob(settings);
        QCOMPARE(FilesIn(settings.Folder), (QStringList{"book-02.bmp", "drawing.bmp"}));
        QCOMPARE(run.Failed, 1);
        QVERIFY(run.Lines(ImportEvent::Kind::Failed).front().endsWith("has no page 3: it has 2"));
    }

    void badInputsFailWithAReasonAndTheOthersConvert_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<std::function<void(const QString&)>>("write");
        QTest::addColumn<QString>("reason");
        using Write = std::function<void(const QString&)>;
        // Each reason is only a part of the expected message; the test looks for it inside the
        // failure line.
        QTest::newRow("corrupt PNG")
            << "cut.png" << Write(WriteTruncatedPng) << "cannot be decoded";
        QTest::newRow("encrypted PDF")
            << "secret.pdf" << Write(WriteEncryptedPdf) << "is encrypted";
        QTest::newRow("folder") << "folder.png" << Write([](const QString& p) { QDir().mkdir(p); })
                                << "is a folder";
        // The writer does nothing, so the path names a file that was never made.
        QTest::newRow("missing") << "gone.png" << Write([](const QString&) {}) << "no such file";
        QTest::newRow("empty") << "empty.png" << Write([](const QString& p) { WriteBytes(p, {}); })
                               << "is empty";
        QTest::newRow("text") << "notes.png"
                              << Write([](const QString& p) { WriteBytes(p, "just words\n"); })
                              << "is not a picture";
        // Only the header of such a picture is written. The size must therefore be judged from it,
        // before any pixels are decoded.
        QTest::newRow("huge picture") << "huge.png" << Write([](const QString& p) {
            WriteBytes(p, PngHeaderOnly(20000, 20000));
        }) << "is too large: 20000 x 20000 pixels";
        // One page over the limit.
        QTest::newRow("too many pages")
            << "long.pdf" << Write([](const QString& p) { WritePdfPages(p, 501); })
            << "501 pages, the limit is 500";
        QTest::newRow("blank page") << "blank.png" << Write(WriteWhitePng) << "the page is blank";
        // Opening a pipe for reading waits until somebody writes to it, and nobody does here, so
        // the import has to look at the kind of file before it opens it.
        QTest::newRow("pipe") << "pipe.png" << Write([](const QString& p) {
            QCOMPARE(mkfifo(QFile::encodeName(p).constData(), 0600), 0);
        }) << "is not a regular file";
        // An absolute name is used as it stands. Reading this device would never reach an end.
        QTest::newRow("device") << "/dev/zero" << Write([](const QString&) {})
                                << "is not a regular file";
        // An entity naming another file is refused, not read into the drawing's text.
        QTest::newRow("SVG with an outside entity")
            << "entity.svg" << Write(WriteSvgWithOutsideEntity)
            << "cannot be decoded: not a valid SVG drawing";
        QTest::newRow("SVG without a size") << "empty.svg" << Write([](const QString& p) {
            WriteBytes(p, "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
        }) << "is empty: the drawing declares no size";
        // The 6000 bytes of text are compressed first and then cut, so the start is still a proper
        // gzip stream and the damage shows only on unpacking.
        QTest::newRow(".svgz cut short") << "cut.svgz" << Write([](const QString& p) {
            const QByteArray whole = Gzip(QByteArray("<svg/>").repeated(1000));
            WriteBytes(p, whole.left(whole.size() / 2));
        }) << "cannot be decoded: the compressed drawing is damaged or cut short";
        // Its header read, the picture is never decoded; blanks may break up base64.
        QTest::newRow("SVG embedding a 20000 x 20000 picture")
            << "picture.svg" << Write([](const QString& p) {
                   QByteArray data = PngHeaderOnly(20000, 20000).toBase64();
                   // Goes from the end to the start, so an insertion moves only text already dealt
                   // with. For 40 characters the breaks go in at 32, 24, 16 and 8.
                   for (qsizetype i = data.size() - 8; i > 0; i -= 8)
                       data.insert(i, "\n  ");
                   // The drawing itself measures just 9 x 9, so its own size gives no hint of the
                   // picture inside. The scheme is in capitals because its case does not matter in
                   // a URL.
                   WriteBytes(p, R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9">)"
                                 R"(<image width="9" height="9" href="DATA:image/png;base64,)" +
                                     data + R"("/></svg>)");
               })
            << "is too large: it embeds a picture of 20000 x 20000 pixels, the limit is 64 "
               "megapixels";
    }
    void badInputsFailWithAReasonAndTheOthersConvert() {
        QFETCH(QString, input);
        QFETCH(std::function<void(const QString&)>, write);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString bad = input.startsWith('/') ? input : dir.filePath(input);
        const QString good = dir.filePath("good.svg");
        write(bad);
        WriteSvg(good);
        // Neither waiting on a pipe nor reading a device for ever.
        const ImportRun run = RunWithin(std::chrono::seconds(30), [&] {
            // The bad input comes first, so the good one is converted only if the job carries on
            // after a failure.
            return RunImportJob({bad, good}, dir.filePath("out"), QSize(320, 240));
        });
        QCOMPARE(run.Failed, 1);
        QCOMPARE(run.Written, 1);
        const QStringList failures = run.Lines(ImportEvent::Kind::Failed);
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures[0].startsWith("pinsola-import: " + bad + ": "), qPrintable(failures[0]));
        QVERIFY2(failures[0].contains(reason), qPrintable(failures[0]));
        // Checked for every row, though it matters for the drawing with the outside entity: text
        // from another file must not turn up in the message.
        QVERIFY(!failures[0].contains("words of the user"));
    }

    // Every input the tests make that is no photo of a sheet on a table (clean drawings, a scan-
    // like page, a page photographed filling the frame, a photo of a scene): no sheet is found,
    // and the template comes out bit for bit as with straightening off.
    void pagesWithoutASheetGoOnAsTheyCame_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<std::function<void(const QString&)>>("write");
        using Write = std::function<void(const QString&)>;
        const QSize area = DrawingAreaFor({1920, 1080});
        QTest::newRow("noisy JPEG circle") << "circle.jpg" << Write(WriteNoisyJpegCircle);
        QTest::newRow("transparent PNG") << "clear.png" << Write(WriteTransparentPng);
        QTest::newRow("SVG") << "drawing.svg" << Write(WriteSvg);
        QTest::newRow("two-page PDF") << "book.pdf" << Write(WriteTwoPagePdf);
        QTest::newRow("broken outline")
            << "broken.png"
            << Write([area](const QString& path) { WriteBrokenOutline(path, area, 2); });
        QTest::newRow("A4 300 dpi, 1-pixel lines") << "page.png" << Write(WriteThinLinePage);
        QTest::newRow("outline page") << "outline.png" << Write(WriteOutlinePage);
        QTest::newRow("page photographed filling the frame")
            << "photo.jpg" << Write(WritePhotographedPage);
        QTest::newRow("photo of a scene") << "scene.jpg" << Write(WritePhoto);
        // These rows can share one file name because each runs in a folder of its own. The writer
        // keeps its own copy of the drawing, as the list is gone by the time the rows run.
        for (const SvgFeature& feature : SvgFeatures(features_.path()))
            QTest::newRow("SVG, " + feature.Name)
                << "feature.svg" << Write([drawing = feature.Drawing](const QString& path) {
                       WriteBytes(path, drawing);
                   });
    }
    void pagesWithoutASheetGoOnAsTheyCame() {
        QFETCH(QString, input);
        QFETCH(std::function<void(const QString&)>, write);
        QTemporaryDir dir;
        write(dir.filePath(input));
        // Goes straight to the page source and the template maker instead of running a job,
        // because the result of MakeTemplate tells whether the page was straightened.
        const std::unique_ptr<PageSource> source =
            OpenPageSource(dir.filePath(input), BuiltSvgRenderProgram());
        TemplateOptions straightened, asItIs;
        // The two sets of options differ in Straighten alone; the first leaves it at its default.
        straightened.Area = asItIs.Area = DrawingAreaFor({1920, 1080});
        asItIs.Straighten = false;
        for (int page = 0; page < source->PageCount(); ++page) {
            // Each page is rendered once and that image is used for both templates, so a
            // difference could not come from the rendering.
            const QImage rendered = source->Render(page, straightened.Area);
            const TemplatePicture made = MakeTemplate(rendered, straightened);
            QVERIFY(!made.Straightened);
            QCOMPARE(made.Image, MakeTemplate(rendered, asItIs).Image);
        }
    }

    // Each is refused within the render limits of the drawing area "Add to Pinsola" converts for
    // without a display, with one line naming the limit it hit, and the next input converts. The
    // blurs outgrow both limits; which they meet first depends on the processor's speed. On a busy
    // machine the child may reach the wall-clock limit before its processor time runs out.
    void hostileSvgIsRefusedWithinTheLimits_data() {
        // The numbers in the expected messages are taken from the limits in force, so changing a
        // limit does not break the test.
        const RenderLimits limits = RenderLimitsFor(DrawingAreaFor({1920, 1080}));
        const QString memory =
            QStringLiteral("needs more than %1 MB to draw").arg(limits.MemoryMegabytes);
        const QString time = QStringLiteral("took longer than %1 s to draw").arg(limits.CpuSeconds);
        const QString wall =
            QStringLiteral("took longer than %1 s to draw").arg(limits.WallSeconds);
        // Paired by position with the list from HostileSvgs(), so a drawing added or moved there
        // needs the same change here. A row accepts any one of its messages.
        const std::vector<QStringList> reasons{
            {"is too large: it embeds a picture of 40000 x 40000 pixels, the limit is 64 "
             "megapixels"},
            {"is too large: it unpacks to more than 256 MB"},
            {time, wall},
            {memory, time, wall},
            {memory}};
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("reasons");
        const std::vector<HostileSvg> drawings = HostileSvgs();
        QCOMPARE(drawings.size(), reasons.size());
        for (std::size_t i = 0; i < drawings.size(); ++i)
            QTest::newRow(drawings[i].Name.constData())
                << drawings[i].FileName << drawings[i].Bytes << reasons[i];
    }
    void hostileSvgIsRefusedWithinTheLimits() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, reasons);
        QTemporaryDir dir;
        const QString hostile = dir.filePath(fileName), good = dir.filePath("good.svg");
        WriteBytes(hostile, bytes);
        WriteSvg(good);
        // Five minutes only guard against a hang. The refusal itself has to come from the render
        // limits, as the message check below shows.
        const ImportRun run = RunWithin(std::chrono::minutes(5), [&] {
            return RunImportJob({hostile, good}, dir.filePath("out"), DrawingAreaFor({1920, 1080}));
        });
        const QStringList failures = run.Lines(ImportEvent::Kind::Failed);
        QCOMPARE(failures.size(), 1);
        const QString prefix = "pinsola-import: " + hostile + ": ";
        // The rest of the line must equal one of the reasons in full, since contains() on a string
        // list compares whole entries.
        QVERIFY2(failures[0].startsWith(prefix) && reasons.contains(failures[0].mid(prefix.size())),
                 qPrintable(failures[0]));
        QCOMPARE(run.Written, 1);
    }

    void aPhotoIsWrittenWithAWarning() {
        QTemporaryDir dir;
        WritePhoto(dir.filePath("photo.jpg"));
        const ImportRun run =
            RunImportJob({dir.filePath("photo.jpg")}, dir.filePath("out"), QSize(320, 240));
        // The warning does not hold the template back: it is written and nothing counts as failed.
        QCOMPARE(run.Written, 1);
        QCOMPARE(run.Failed, 0);
        QCOMPARE(run.Lines(ImportEvent::Kind::Warning).size(), 1);
        QVERIFY(run.Lines(ImportEvent::Kind::Warning)[0].contains("looks like a photo"));
    }

    void aFolderThatCannotBeMadeFailsEachInput() {
        QTemporaryDir dir;
        // A regular file stands where the parent folder would have to be, so creating the folder
        // fails whatever rights the user running the test has.
        WriteBytes(dir.filePath("file"), "x");
        WriteSvg(dir.filePath("drawing.svg"));
        const ImportRun run =
            RunImportJob({dir.filePath("drawing.svg")}, dir.filePath("file/sub"), QSize(320, 240));
        QCOMPARE(run.Failed, 1);
        QVERIFY(run.Lines(ImportEvent::Kind::Failed)[0].contains("cannot create the folder"));
    }
};

// Supplies main() with an application object. The .moc include after it is needed because the
// Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestImportInputs)
#include "test_import_inputs.moc"
