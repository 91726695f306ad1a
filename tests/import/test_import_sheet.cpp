// Pages from the kitchen table: the sheet found in a photo and straightened, its proportions, the
// grey that a colour cast leaves alone, the light levelled under a hard shadow, and whole
// photographed pages, generated, through the conversion.
#include "ColoringPages.h"
#include "PhotographedPage.h"
#include "TemplateMeasures.h"
#include "cleaning/CleanPage.h"
#include "cleaning/FindSheet.h"
#include "cleaning/GreyLevels.h"
#include "cleaning/LevelLight.h"
#include "cleaning/MakeTemplate.h"
#include "cleaning/SheetGeometry.h"
#include "cleaning/StraightenSheet.h"
#include "sources/PageLayout.h"

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

using Corners = std::array<QPointF, 4>;

// A rectangle width x height lying on a table, seen by a camera of focal length f (pixels) turned
// by the angles (degrees) and looking at its middle from a distance, in a frame of frame pixels.
Quad SeenByCamera(QSizeF rectangle, double tilt, double turn, double roll, double f, QSizeF frame) {
    const double a = tilt * M_PI / 180, b = turn * M_PI / 180, c = roll * M_PI / 180;
    Quad quad;
    const QPointF corners[4] = {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
    for (std::size_t i = 0; i < 4; ++i) {
        double x = corners[i].x() * rectangle.width(), y = corners[i].y() * rectangle.height();
        double z = 0;
        // Tilt about the x axis, turn about the y axis, roll about the view.
        double y1 = y * std::cos(a) - z * std::sin(a), z1 = y * std::sin(a) + z * std::cos(a);
        double x2 = x * std::cos(b) + z1 * std::sin(b), z2 = -x * std::sin(b) + z1 * std::cos(b);
        double x3 = x2 * std::cos(c) - y1 * std::sin(c), y3 = x2 * std::sin(c) + y1 * std::cos(c);
        const double depth = 3 * std::max(rectangle.width(), rectangle.height()) + z2;
        quad[i] = QPointF(frame.width() / 2 + f * x3 / depth, frame.height() / 2 + f * y3 / depth);
    }
    return quad;
}

double Distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// A JPEG's round trip at the phone's quality.
QImage AsJpeg(const QImage& image) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    image.save(&bytes, "jpg", 80);
    return QImage::fromData(bytes.data(), "jpg");
}

TablePhoto Photo(double share, double warmth, double shadow,
                 TablePhoto::Desk desk = TablePhoto::Desk::Wood, quint32 seed = 3) {
    TablePhoto how;
    how.Frame = QSize(750, 1000);
    how.SheetShare = share;
    how.Warmth = warmth;
    how.Shadow = shadow;
    how.Surface = desk;
    how.Seed = seed;
    return how;
}

// The sheet of the page drawn about as finely as the photo shows it.
QImage SheetFor(const ColoringPage& page, const TablePhoto& how) {
    return page.Sheet(int(std::sqrt(std::min(1.0, how.SheetShare) * how.Frame.width() *
                                    how.Frame.height() * SheetWidthMm / SheetHeightMm)));
}

QImage Grey(int width, int height, int level) {
    QImage page(width, height, QImage::Format_Grayscale8);
    page.fill(level);
    return page;
}

} // namespace

class TestImportSheet : public QObject {
    Q_OBJECT
private slots:
    void aLineIsFittedThroughMostPoints() {
        std::vector<QPointF> points;
        for (int i = 0; i < 30; ++i)
            points.emplace_back(i * 10, 5 + i * 2.5 + (i % 2 ? 0.3 : -0.3));
        // A corner cut off and stray edges: a third of the points off the line.
        for (int i = 0; i < 15; ++i)
            points.emplace_back(i * 7, 200 - i * 9);
        int on = 0;
        const std::optional<StraightLine> line = FitLine(points, 1, &on);
        QVERIFY(line);
        QCOMPARE(on, 30);
        QVERIFY(line->DistanceTo(QPointF(0, 5)) < 0.5 &&
                line->DistanceTo(QPointF(290, 77.5)) < 0.5);
        QVERIFY(!FitLine({QPointF(1, 1)}, 1));
    }

    // Proportions of rectangles seen in true perspective come back; A4 and Letter come back
    // exactly, other sheets as measured.
    void proportionsSeenInPerspective_data() {
        QTest::addColumn<QSizeF>("rectangle");
        QTest::addColumn<double>("tilt");
        QTest::addColumn<double>("turn");
        QTest::addColumn<double>("roll");
        QTest::addColumn<double>("proportions");
        QTest::newRow("A4 from the front") << QSizeF(210, 297) << 0.0 << 0.0 << 0.0 << 210.0 / 297;
        QTest::newRow("A4 tilted") << QSizeF(210, 297) << 30.0 << 5.0 << 3.0 << 210.0 / 297;
        QTest::newRow("A4 across, turned")
            << QSizeF(297, 210) << 20.0 << -25.0 << -8.0 << 297.0 / 210;
        QTest::newRow("Letter tilted") << QSizeF(216, 279) << 25.0 << 10.0 << 5.0 << 8.5 / 11;
        QTest::newRow("a square card") << QSizeF(150, 150) << 35.0 << 15.0 << 20.0 << 1.0;
        QTest::newRow("a long strip") << QSizeF(100, 300) << 20.0 << -10.0 << 0.0 << 1.0 / 3;
    }
    void proportionsSeenInPerspective() {
        QFETCH(QSizeF, rectangle);
        QFETCH(double, tilt);
        QFETCH(double, turn);
        QFETCH(double, roll);
        QFETCH(double, proportions);
        const QSizeF frame(3000, 4000);
        const Quad quad = SeenByCamera(rectangle, tilt, turn, roll, 3400, frame);
        const Proportions measured = RectangleProportions(quad, QPointF(1500, 2000), 0.8 * 4000);
        QVERIFY(measured.Certain);
        QVERIFY2(std::abs(measured.Measured / (rectangle.width() / rectangle.height()) - 1) < 0.02,
                 qPrintable(QString::number(measured.Measured)));
        QVERIFY(std::abs(SheetProportions(measured) - proportions) < 1e-3);
        // Uncertain, anything near A4 is A4.
        QCOMPARE(SheetProportions({0.79, false}), 210.0 / 297);
        QCOMPARE(SheetProportions({0.775, true}), 8.5 / 11);
    }

    void straightenedSizeFollowsTheSidesWithinItsBounds() {
        const Quad quad{QPointF(100, 100), QPointF(1100, 150), QPointF(1150, 1600),
                        QPointF(80, 1500)};
        // The longer side across keeps its pixels; down follows the proportions, longer than
        // either side down.
        const QSize whole = StraightenedSize(quad, 210.0 / 297, QSize(100000, 100000), 1 << 30);
        QCOMPARE(whole.width(), int(std::lround(Distance(quad[2], quad[3]))));
        QCOMPARE(whole.height(), int(std::lround(Distance(quad[2], quad[3]) * 297 / 210)));
        const QSize boxed = StraightenedSize(quad, 210.0 / 297, QSize(600, 600), 1 << 30);
        QVERIFY(boxed.width() <= 600 && boxed.height() == 600);
        const QSize capped = StraightenedSize(quad, 210.0 / 297, QSize(100000, 100000), 100000);
        QVERIFY(qint64(capped.width()) * capped.height() <= 100000);
    }

    // A sheet lying on the table is found where it lies, whatever the light and the desk.
    void theSheetIsFoundOnTheTable_data() {
        QTest::addColumn<TablePhoto>("how");
        QTest::newRow("warm light, wooden desk, shadow") << Photo(0.65, 0.35, 0.5);
        QTest::newRow("cool light") << Photo(0.65, -0.3, 0.55);
        QTest::newRow("deep shadow") << Photo(0.6, 0.3, 0.35, TablePhoto::Desk::Wood, 5);
        QTest::newRow("grey desk") << Photo(0.7, 0.2, 0.5, TablePhoto::Desk::Grey);
        QTest::newRow("small sheet") << Photo(0.55, 0.25, 0.6, TablePhoto::Desk::Wood, 7);
        QTest::newRow("large sheet") << Photo(0.8, 0.3, 0.5, TablePhoto::Desk::Wood, 11);
    }
    void theSheetIsFoundOnTheTable() {
        QFETCH(TablePhoto, how);
        const ColoringPage page(how.Seed);
        const PhotoOnTable photo = PhotographOnTable(SheetFor(page, how), how);
        const std::optional<FoundSheet> sheet = FindSheet(AsJpeg(photo.Frame));
        QVERIFY(sheet);
        for (std::size_t i = 0; i < 4; ++i) {
            // The photo's corners are on pixel edges, the sheet's on pixel centres.
            const double off = Distance(sheet->Corners[i], photo.Corners[i] - QPointF(0.5, 0.5));
            QVERIFY2(off < 3, qPrintable(QStringLiteral("corner %1 off by %2").arg(i).arg(off)));
        }
    }

    void noSheetIsFoundWhereThereIsNone_data() {
        QTest::addColumn<QImage>("picture");
        QImage clean = ColoringPage(2).Sheet(700).convertToFormat(QImage::Format_RGB32);
        QTest::newRow("a clean page") << clean;
        QTemporaryDir dir;
        WritePhotographedPage(dir.filePath("even.jpg"));
        QTest::newRow("a page filling the frame, evenly lit") << QImage(dir.filePath("even.jpg"));
        TablePhoto filling = Photo(1.2, 0.3, 1);
        filling.CornerShift = 0.005;
        QTest::newRow("a page filling the frame, warm light")
            << AsJpeg(PhotographOnTable(SheetFor(ColoringPage(4), filling), filling).Frame);
        QTest::newRow("on a white desk")
            << AsJpeg(PhotographOnTable(SheetFor(ColoringPage(4), Photo(0.6, 0, 1)),
                                        [] {
                                            TablePhoto how = Photo(0.6, 0, 1);
                                            how.Surface = TablePhoto::Desk::White;
                                            return how;
                                        }())
                          .Frame);
        // A drawing program's window: the page upright and square in a grey frame.
        QImage screenshot(1200, 900, QImage::Format_RGB32);
        screenshot.fill(QColor(60, 63, 70));
        QPainter(&screenshot).drawImage(300, 60, ColoringPage(5).Sheet(560));
        QTest::newRow("a screenshot") << screenshot;
        // A corner off the frame: not all of the sheet is there to straighten.
        TablePhoto cut = Photo(0.8, 0.3, 0.5);
        cut.CornerShift = 0;
        PhotoOnTable off = PhotographOnTable(SheetFor(ColoringPage(6), cut), cut);
        QTest::newRow("a sheet cut off by the frame") << AsJpeg(
            off.Frame.copy(int(off.Corners[0].x()) + 40, 0, off.Frame.width(), off.Frame.height()));
        QImage clear(800, 600, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        QTest::newRow("transparent") << clear;
        QTest::newRow("tiny") << QImage(20, 30, QImage::Format_RGB32);
    }
    void noSheetIsFoundWhereThereIsNone() {
        QFETCH(QImage, picture);
        QVERIFY(!FindSheet(picture));
    }

    // Warm, cool or white light on the same page gives the same grey, once divided by the
    // paper's own colour.
    void aColorCastLeavesTheGreyAlone() {
        const QImage sheet = ColoringPage(8).Sheet(300);
        QImage reference;
        for (const QColor light : {QColor(255, 255, 255), QColor(255, 210, 150),
                                   QColor(170, 200, 255), QColor(120, 100, 70)}) {
            QImage lit(sheet.size(), QImage::Format_RGB32);
            for (int y = 0; y < sheet.height(); ++y)
                for (int x = 0; x < sheet.width(); ++x) {
                    const double reflect = 0.05 + 0.9 * sheet.constScanLine(y)[x] / 255.0;
                    lit.setPixel(x, y,
                                 qRgb(int(light.red() * reflect), int(light.green() * reflect),
                                      int(light.blue() * reflect)));
                }
            const QImage grey =
                GreyUnderCast(lit, {light.red() * 0.95, light.green() * 0.95, light.blue() * 0.95});
            if (reference.isNull()) {
                reference = grey;
                continue;
            }
            // Within the rounding of the darker light's levels.
            for (int y = 0; y < grey.height(); ++y)
                for (int x = 0; x < grey.width(); ++x)
                    QVERIFY(std::abs(grey.constScanLine(y)[x] - reference.constScanLine(y)[x]) <=
                            6);
        }
    }

    // A shadow with a hard edge over a corner of the page, a narrow tip of it along the page's
    // edge, and a large area of black ink: levelled, the shadowed paper is paper again with no
    // line along the edge, the lines in the shadow stay ink, and the black area stays black.
    void aHardShadowLeavesNoBlotNorLine_data() {
        QTest::addColumn<double>("shadow");
        for (const double shadow : {0.35, 0.5, 0.7})
            QTest::addRow("%.2f of the light", shadow) << shadow;
    }
    void aHardShadowLeavesNoBlotNorLine() {
        QFETCH(double, shadow);
        QImage clean = Grey(600, 800, 235);
        QPainter painter(&clean);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(20, 20, 20), 4));
        painter.setBrush(Qt::NoBrush);
        for (int i = 0; i < 6; ++i)
            painter.drawEllipse(QPointF(300, 400), 40 + 45 * i, 40 + 45 * i);
        painter.fillRect(60, 80, 120, 90, QColor(15, 15, 15));
        painter.end();
        // The shadow: beyond a line across the bottom right corner, its tip running thin up the
        // right edge.
        const auto shaded = [](int x, int y) { return x * 0.2 + (y - 300) * 1.0 > 480; };
        QImage photo = clean.copy();
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                if (shaded(x, y))
                    photo.scanLine(y)[x] = uchar(std::lround(photo.scanLine(y)[x] * shadow));
        LevelLight(photo);
        const GreyHistogram histogram = HistogramOf(photo);
        const int threshold = *OtsuThreshold(histogram);
        int wrongInk = 0, lostInk = 0;
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x) {
                const bool ink = clean.constScanLine(y)[x] < 128;
                const bool levelledInk = photo.constScanLine(y)[x] <= threshold;
                // Lines' soft edges may go either way.
                const bool edge = clean.constScanLine(y)[x] > 40 && clean.constScanLine(y)[x] < 200;
                wrongInk += levelledInk && !ink && !edge ? 1 : 0;
                lostInk += ink && !levelledInk && !edge ? 1 : 0;
            }
        QVERIFY2(wrongInk == 0,
                 qPrintable(QStringLiteral("%1 pixels of paper are ink").arg(wrongInk)));
        QVERIFY2(lostInk == 0,
                 qPrintable(QStringLiteral("%1 pixels of ink are paper").arg(lostInk)));
    }

    // Generated pages photographed on the table, in the conversion as the tool runs it: the sheet
    // is found and straightened, and the template keeps most of the drawing's areas with about
    // as much ink as the drawing rendered on its own.
    void aPageFromTheTableKeepsItsRegions_data() {
        QTest::addColumn<TablePhoto>("how");
        QTest::newRow("warm light, shadow") << Photo(0.65, 0.35, 0.5, TablePhoto::Desk::Wood, 21);
        QTest::newRow("cool light") << Photo(0.6, -0.3, 0.55, TablePhoto::Desk::Wood, 22);
        QTest::newRow("deep shadow") << Photo(0.7, 0.3, 0.35, TablePhoto::Desk::Wood, 23);
        QTest::newRow("grey desk") << Photo(0.7, 0.25, 0.5, TablePhoto::Desk::Grey, 24);
        QTest::newRow("small sheet") << Photo(0.55, 0.3, 0.5, TablePhoto::Desk::Wood, 25);
        QTest::newRow("large sheet") << Photo(0.8, 0.3, 0.6, TablePhoto::Desk::Wood, 26);
    }
    void aPageFromTheTableKeepsItsRegions() {
        QFETCH(TablePhoto, how);
        how.Frame = QSize(1050, 1400);
        const ColoringPage page(how.Seed);
        const QImage photo = AsJpeg(PhotographOnTable(SheetFor(page, how), how).Frame);
        const TemplateOptions options;
        const TemplatePicture made = MakeTemplate(photo, options);
        QVERIFY(made.Straightened);
        QVERIFY(!made.LooksLikePhoto);
        const QImage reference = page.Rendered(made.Image.size(), BorderFor(options.Area));
        const KeptRegions kept = RegionsKept(reference, made.Image);
        QVERIFY2(kept.Kept >= 0.8 * kept.Total,
                 qPrintable(QStringLiteral("%1 of %2 areas").arg(kept.Kept).arg(kept.Total)));
        const double ink = InkShare(made.Image) / InkShare(reference);
        QVERIFY2(ink >= 0.5 && ink <= 2, qPrintable(QStringLiteral("ink %1 times").arg(ink)));
    }
};

QTEST_MAIN(TestImportSheet)
#include "test_import_sheet.moc"
