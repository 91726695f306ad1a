// The zoom's geometry: which picture pixel each screen pixel shows, zooming about a point, panning
// within the bitmap, keeping a rectangle in view, the pinch; the press-versus-drag rule and what
// an ended touch did; the zoomed pixels themselves.

#include "support/TestPictures.h"
#include "zoom/PressOrDrag.h"
#include "zoom/ZoomView.h"
#include "zoom/ZoomedPixels.h"

#include <QTest>

// Checks the arithmetic that ties the screen to the picture: a screen position is the picture
// position times Scale, plus Offset, and PictureAt and OnScreen must agree on it. The tests start
// from a fitted or hand-made view, then zoom, pan, pinch or bring a rectangle into view, and
// compare the scale, offset or pixel that results. The zoomed image is held against the same
// mapping, pixel by pixel. Separate tables cover how far a press moves before it is a drag and
// what an ended touch did.
Q_DECLARE_METATYPE(ZoomView)
Q_DECLARE_METATYPE(TouchOutcome)

namespace {

// The size of the view and of the picture alike, so the offset runs from View * (1 - scale) to 0:
// at 4x, from -600 across and -300 down.
const QSize View(200, 100);

// Takes the offset as given and limits nothing, so each row has to choose one within the range for
// its scale.
ZoomView At(double scale, QPointF offset) {
    return ZoomView{View, scale, offset};
}

// Every screen pixel's picture pixel, checked against OnScreen the other way round.
void CheckRoundTrip(const ZoomView& zoom) {
    for (int px = 0; px < View.width(); ++px) {
        const QRect shown = zoom.OnScreen(QRect(px, 0, 1, 1));
        // Looks one column past both ends, so a range too wide or too narrow by one fails. At 2x
        // from the origin, picture column 5 covers 10 and 11; 9 and 12 must map elsewhere.
        for (int sx = shown.left() - 1; sx <= shown.right() + 1; ++sx) {
            if (sx < 0 || sx >= View.width())
                continue;
            QCOMPARE(zoom.PictureX(sx) == px, shown.left() <= sx && sx <= shown.right());
        }
    }
}

} // namespace

// Qt Test pairs slots by name: one ending in _data fills the table, and its partner runs once for
// each row. Rename the two together.
class TestZoomView : public QObject {
    Q_OBJECT
private slots:
    void fittedViewShowsEachPixelItself() {
        const ZoomView fitted = ZoomView::Fitted(View);
        QVERIFY(fitted.IsFitted());
        for (int x = 0; x < View.width(); ++x)
            QCOMPARE(fitted.PictureX(x), x);
        QCOMPARE(fitted.PictureAt({17, 93}), QPoint(17, 93));
        QCOMPARE(fitted.OnScreen(QRect(3, 4, 5, 6)), QRect(3, 4, 5, 6));
    }

    void screenAndPictureAgree_data() {
        QTest::addColumn<ZoomView>("zoom");
        QTest::newRow("2x at the origin") << At(2, {0, 0});
        QTest::newRow("4x, panned") << At(4, {-300, -150});
        // At 1.5x a picture pixel comes out one or two columns wide.
        QTest::newRow("1.5x, half pixels") << At(1.5, {-33.25, -10.5});
        // The farthest offset at 8x, 200 * (1 - 8) and 100 * (1 - 8). The last screen column, (199
        // + 1400) / 8 = 199.875, still shows picture column 199.
        QTest::newRow("8x at the far corner") << At(8, {-1400, -700});
    }
    void screenAndPictureAgree() {
        QFETCH(ZoomView, zoom);
        CheckRoundTrip(zoom);
        // Every screen pixel shows a pixel of the bitmap.
        QVERIFY(zoom.PictureX(0) >= 0 && zoom.PictureX(View.width() - 1) < View.width());
        QVERIFY(zoom.PictureY(0) >= 0 && zoom.PictureY(View.height() - 1) < View.height());
    }

    void zoomingKeepsThePointUnderIt_data() {
        QTest::addColumn<QPointF>("about");
        QTest::addColumn<double>("scale");
        QTest::newRow("middle, 4x") << QPointF(100, 50) << 4.0;
        // The offset becomes 37 - 3 * 37 = -74 and 71 - 3 * 71 = -142, so screen (37, 71) still
        // shows picture (37, 71).
        QTest::newRow("off centre, 3x") << QPointF(37, 71) << 3.0;
        QTest::newRow("corner, 2x") << QPointF(0, 0) << 2.0;
    }
    void zoomingKeepsThePointUnderIt() {
        QFETCH(QPointF, about);
        QFETCH(double, scale);
        const ZoomView fitted = ZoomView::Fitted(View);
        const ZoomView zoomed = fitted.ZoomedAbout(about, scale);
        QCOMPARE(zoomed.Scale, scale);
        const QPoint pixel = about.toPoint();
        QCOMPARE(zoomed.PictureAt(pixel), fitted.PictureAt(pixel));
        QCOMPARE(zoomed.ZoomedAbout(about, 1), fitted);
    }

    void zoomStaysWithinItsLimitsAndTheBitmap() {
        const ZoomView fitted = ZoomView::Fitted(View);
        QCOMPARE(fitted.ZoomedAbout({50, 50}, 20).Scale, MaxZoom);
        QCOMPARE(fitted.ZoomedAbout({50, 50}, 0.25), fitted);
        // Near the right edge the bitmap's edge stays at the view's.
        const ZoomView edge = fitted.ZoomedAbout({199, 99}, 2).Panned({-500, -500});
        // Zooming gives (-199, -99); the pan asks for (-699, -599) and is stopped at 200 * (1 - 2)
        // and 100 * (1 - 2).
        QCOMPARE(edge.Offset, QPointF(-200, -100));
        QCOMPARE(edge.Panned({1000, 1000}).Offset, QPointF(0, 0));
        QCOMPARE(fitted.Panned({30, 30}), fitted);
    }

    void zoomSteps() {
        QCOMPARE(ZoomStepUp(1), 1.5);
        QCOMPARE(ZoomStepUp(2.5), 3.0);
        QCOMPARE(ZoomStepUp(8), 8.0);
        QCOMPARE(ZoomStepDown(4), 3.0);
        // A scale between two steps goes to the next one below, not down by a fixed amount.
        QCOMPARE(ZoomStepDown(1.2), 1.0);
        QCOMPARE(ZoomStepDown(1), 1.0);
    }

    void showingMovesAsLittleAsNeeded_data() {
        QTest::addColumn<QRect>("picture");
        QTest::addColumn<QPointF>("offset");
        // Shows picture columns 50 to 99 and rows 25 to 49. The offsets below are worked out from
        // it, so keep it the same as the view in the test itself.
        const ZoomView zoom = At(4, {-200, -100});
        QTest::newRow("already in view") << QRect(60, 30, 5, 5) << zoom.Offset;
        // Column 40 lies at 160 - 200 = -40, so the offset rises by 40.
        QTest::newRow("left of the view") << QRect(40, 30, 5, 5) << QPointF(-160, -100);
        // The rows end at 65 * 4 = 260, so the offset down becomes 100 - 260 = -160.
        QTest::newRow("below the view") << QRect(60, 60, 5, 5) << QPointF(-200, -160);
        // Larger than the view: its point comes to the centre.
        QTest::newRow("too large") << QRect(0, 0, 150, 80) << QPointF(-300, -150);
    }
    void showingMovesAsLittleAsNeeded() {
        QFETCH(QRect, picture);
        QFETCH(QPointF, offset);
        const ZoomView zoom = At(4, {-200, -100});
        QCOMPARE(zoom.Showing(picture, {100, 50}).Offset, offset);
    }

    void pinchZoomsAndPans() {
        const ZoomView fitted = ZoomView::Fitted(View);
        // Fingers spread to twice their distance about the middle: the middle stays.
        const ZoomView spread = fitted.Pinched({100, 50}, {100, 50}, 2);
        QCOMPARE(spread.Scale, 2.0);
        QCOMPARE(spread.PictureAt({100, 50}), QPoint(100, 50));
        // Spread and moved: the picture point between the fingers follows them.
        const ZoomView moved = fitted.Pinched({100, 50}, {80, 40}, 2);
        // The offset is 80 - 2 * 100 = -120 and 40 - 2 * 50 = -60.
        QCOMPARE(moved.PictureAt({80, 40}), QPoint(100, 50));
    }

    void pressesThatMoveAreDrags() {
        QVERIFY(!IsDrag({10, 10}, {16, 10}));
        // The straight-line distance counts: (4, 4) is 5.7 away and still a press, though its
        // parts add up to 8, while (5, 5) is 7.1 away and a drag.
        QVERIFY(!IsDrag({10, 10}, {14, 14}));
        QVERIFY(IsDrag({10, 10}, {16.5, 10}));
        QVERIFY(IsDrag({10, 10}, {5, 5}));
    }

    void touchOutcome_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<TouchOutcome>("outcome");
        // One finger may rest for long; only the two-finger tap is timed. The casts are needed
        // because a value must have exactly its column's type.
        QTest::newRow("tap") << 1 << false << qint64(2000) << TouchOutcome::Tap;
        QTest::newRow("one finger slides") << 1 << true << qint64(50) << TouchOutcome::Nothing;
        QTest::newRow("two-finger tap") << 2 << false << qint64(120) << TouchOutcome::TwoFingerTap;
        QTest::newRow("two fingers held")
            << 2 << false << TwoFingerTapMilliseconds + 1 << TouchOutcome::Nothing;
        QTest::newRow("pinch") << 2 << true << qint64(120) << TouchOutcome::Nothing;
        QTest::newRow("palm") << 3 << false << qint64(60) << TouchOutcome::Nothing;
    }
    void touchOutcome() {
        QFETCH(int, points);
        QFETCH(bool, moved);
        QFETCH(qint64, milliseconds);
        QFETCH(TouchOutcome, outcome);
        QCOMPARE(TouchEnded({points, moved, milliseconds}), outcome);
    }

    // Each zoomed pixel is the picture pixel the view maps it to, bytes in the screen's order.
    void zoomedPixelsAreTheMappedPixels_data() {
        QTest::addColumn<ZoomView>("zoom");
        QTest::addColumn<QRect>("part");
        QTest::newRow("fitted") << ZoomView::Fitted(View) << QRect(0, 0, 200, 100);
        QTest::newRow("3x, a part") << At(3, {-101, -57}) << QRect(13, 7, 90, 41);
        QTest::newRow("1.5x, whole") << At(1.5, {-50.5, -20.25}) << QRect(0, 0, 200, 100);
    }
    void zoomedPixelsAreTheMappedPixels() {
        QFETCH(ZoomView, zoom);
        QFETCH(QRect, part);
        QImage bitmap(View, QImage::Format_BGR888);
        // No two pixels get the same colour, so one taken from the wrong place cannot match by
        // chance.
        for (int y = 0; y < View.height(); ++y)
            for (int x = 0; x < View.width(); ++x)
                SetPixel(bitmap, x, y, TColor(x * 3 + (y << 8) + ((x ^ y) << 16)));
        const QImage zoomed = ZoomedPixels(bitmap, zoom, part);
        QCOMPARE(zoomed.size(), part.size());
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x) {
                // The result begins at the part's corner: in the 3x row its pixel (0, 0) is screen
                // (13, 7), which shows picture (38, 21).
                const QPoint p = zoom.PictureAt(part.topLeft() + QPoint(x, y));
                // pixel() gives 0xAARRGGBB whatever the image's format, so the differing byte
                // orders do not matter here; the top byte demands an opaque result.
                QCOMPARE(zoomed.pixel(x, y), bitmap.pixel(p) | 0xff000000);
            }
    }
};

QTEST_APPLESS_MAIN(TestZoomView)
#include "test_zoom_view.moc"
