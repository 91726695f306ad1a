#include "FloodFill.h"
#include "TestImages.h"

#include <QTest>

namespace {

constexpr TColor Red = 0x0000FF;

int CountColour(const QImage& image, TColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += PixelAt(image, x, y) == colour;
    return n;
}

} // namespace

class TestFloodFill : public QObject {
    Q_OBJECT
private slots:
    // The clicked colour decides: outlines (black and pure greys) never fill, white always does.
    void clickedColour_data() {
        QTest::addColumn<TColor>("clicked");
        QTest::addColumn<bool>("fills");
        QTest::newRow("white") << TColor(0xFFFFFF) << true;
        QTest::newRow("grey-looking but not grey") << TColor(0xC0B9C0) << true;
        QTest::newRow("darkest palette entry") << TColor(0x170001) << true;
        QTest::newRow("black") << TColor(0x000000) << false;
        QTest::newRow("mid grey") << TColor(0x808080) << false;
        QTest::newRow("darkest grey") << TColor(0x010101) << false;
    }
    void clickedColour() {
        QFETCH(TColor, clicked);
        QFETCH(bool, fills);
        QVERIFY(IsFillable(clicked) == fills);
    }

    void fillsOnlyTheConnectedAreaOfTheClickedColour() {
        // Two white areas touching only at a corner, inside a black border.
        QImage image = SolidImage(6, 6, Black);
        SetPixel(image, 1, 1, White);
        SetPixel(image, 2, 1, White);
        SetPixel(image, 1, 2, White);
        SetPixel(image, 3, 3, White);
        SetPixel(image, 4, 3, White);
        const QRect changed = FloodFill(image, 1, 1, Red);
        QCOMPARE(changed, QRect(1, 1, 2, 2));
        QCOMPARE(CountColour(image, Red), 3);
        QCOMPARE(PixelAt(image, 3, 3), White);
    }

    void sameColourChangesNothing() {
        QImage image = SolidImage(4, 4, Red);
        const QImage before = image;
        QVERIFY(FloodFill(image, 2, 2, Red).isEmpty());
        QCOMPARE(image, before);
    }

    void onlyLow24BitsArePainted() {
        QImage image = SolidImage(3, 3, White);
        FloodFill(image, 0, 0, 0x7F0000FF);
        QCOMPARE(PixelAt(image, 2, 2), Red);
    }

    // A one-pixel corridor that winds through the whole of a 4K area: a recursive or
    // per-pixel-stack fill would overflow, a span fill must reach every corridor pixel.
    void windingCorridorFillsCompletely() {
        const int w = 3840, h = 2160;
        QImage image = SolidImage(w, h, Black);
        int corridor = 0;
        for (int y = 0; y < h; y += 2) {
            for (int x = 0; x < w; ++x)
                SetPixel(image, x, y, White);
            corridor += w;
            if (y + 1 < h) {
                SetPixel(image, (y / 2) % 2 == 0 ? w - 1 : 0, y + 1, White);
                ++corridor;
            }
        }
        const QRect changed = FloodFill(image, 0, 0, Red);
        QCOMPARE(changed, QRect(0, 0, w, h));
        QCOMPARE(CountColour(image, Red), corridor);
        QCOMPARE(CountColour(image, White), 0);
    }

    // Vertical one-pixel spans everywhere: the worst case for a span fill's queue.
    void verticalSerpentineFillsCompletely() {
        const int w = 301, h = 200;
        QImage image = SolidImage(w, h, Black);
        int corridor = 0;
        for (int x = 0; x < w; x += 2) {
            for (int y = 0; y < h; ++y)
                SetPixel(image, x, y, White);
            corridor += h;
            if (x + 1 < w) {
                SetPixel(image, x + 1, (x / 2) % 2 == 0 ? h - 1 : 0, White);
                ++corridor;
            }
        }
        FloodFill(image, 0, 0, Red);
        QCOMPARE(CountColour(image, Red), corridor);
    }
};

QTEST_APPLESS_MAIN(TestFloodFill)
#include "test_flood_fill.moc"
