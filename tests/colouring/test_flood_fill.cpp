/*
 * Checks the fill on small pictures whose result can be counted by hand: which clicked colours are
 * fillable, which pixels a fill changes, and what rectangle it reports. The same region is then
 * filled back with recording on, and the recorded pixels are used to swap the colours again.
 */
#include "fill/FloodFill.h"
#include "support/TestPictures.h"

#include <QTest>

namespace {

int CountColor(const QImage& image, TColor color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += PixelAt(image, x, y) == color;
    return n;
}

} // namespace

class TestFloodFill : public QObject {
    Q_OBJECT
private slots:
    // The clicked colour decides: outlines (black and pure greys) never fill, white always does.
    void clickedColor_data() {
        QTest::addColumn<TColor>("clicked");
        QTest::addColumn<bool>("fills");
        QTest::newRow("white") << TColor(0xFFFFFF) << true;
        // One differing byte is enough to make a colour fillable; greys have all three bytes
        // equal, and white is the exception among them.
        QTest::newRow("grey-looking but not grey") << TColor(0xC0B9C0) << true;
        QTest::newRow("darkest palette entry") << TColor(0x170001) << true;
        QTest::newRow("black") << TColor(0x000000) << false;
        QTest::newRow("mid grey") << TColor(0x808080) << false;
        QTest::newRow("darkest grey") << TColor(0x010101) << false;
    }
    void clickedColor() {
        QFETCH(TColor, clicked);
        QFETCH(bool, fills);
        QVERIFY(IsFillable(clicked) == fills);
    }

    // Both byte orders the fill takes; colours that differ only by the order of red and blue
    // show a fill that compares or paints bytes in the wrong order.
    void fillsOnlyTheConnectedRegionOfTheClickedColor_data() {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<TColor>("outline");
        QTest::addColumn<TColor>("paint");
        QTest::newRow("red-green-blue") << QImage::Format_RGB888 << Black << Red;
        QTest::newRow("blue-green-red") << QImage::Format_BGR888 << Black << Red;
        // Paint and outline are each other's bytes reversed. Paint written in the wrong order
        // would turn into the outline colour, and the counts below would be 0 and 34 instead of 3
        // and 31.
        QTest::newRow("blue-green-red, swapped paint")
            << QImage::Format_BGR888 << TColor(0x345612) << TColor(0x125634);
    }
    void fillsOnlyTheConnectedRegionOfTheClickedColor() {
        QFETCH(QImage::Format, format);
        QFETCH(TColor, outline);
        QFETCH(TColor, paint);
        // Two white areas touching only at a corner, inside a border.
        QImage image = SolidImage(6, 6, outline).convertToFormat(format);
        SetPixel(image, 1, 1, White);
        SetPixel(image, 2, 1, White);
        SetPixel(image, 1, 2, White);
        SetPixel(image, 3, 3, White);
        SetPixel(image, 4, 3, White);
        const QRect changed = FloodFill(image, 1, 1, paint);
        // The rectangle bounds the change but is not the change itself: it covers four pixels, and
        // (2, 2) keeps the outline colour.
        QCOMPARE(changed, QRect(1, 1, 2, 2));
        QCOMPARE(CountColor(image, paint), 3);
        // Of the 36 pixels, five were made white, so 31 outline pixels must survive.
        QCOMPARE(CountColor(image, outline), 31);
        QCOMPARE(PixelAt(image, 3, 3), White);

        // This fill turns the three painted pixels white again, so the swap has to bring the paint
        // back. A count of 3 shows that it follows the recorded pixels and leaves the other two
        // white ones alone.
        FilledPixels filled = FloodFiller().FillRecorded(image, 1, 1, White);
        QCOMPARE(filled.Rect, QRect(1, 1, 2, 2));
        filled.Swap(image, White, paint);
        QCOMPARE(CountColor(image, paint), 3);
    }

    void sameColorChangesNothing() {
        QImage image = SolidImage(4, 4, Red);
        const QImage before = image;
        // An empty rectangle is how a fill reports that nothing changed.
        QVERIFY(FloodFill(image, 2, 2, Red).isEmpty());
        QCOMPARE(image, before);
    }

    void onlyLow24BitsArePainted() {
        QImage image = SolidImage(3, 3, White);
        // The top byte 0x7F must be dropped, leaving 0x0000FF, which is Red. The pixel checked is
        // the corner farthest from the click.
        FloodFill(image, 0, 0, 0x7F0000FF);
        QCOMPARE(PixelAt(image, 2, 2), Red);
    }
};

QTEST_APPLESS_MAIN(TestFloodFill)
#include "test_flood_fill.moc"
