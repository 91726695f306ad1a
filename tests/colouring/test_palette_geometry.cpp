/*
 * Checks the built-in colour list and the arithmetic that lays out and hit-tests a two-column
 * palette panel. The layout cases turn a panel height and two stretch flags into a row height,
 * then feed that height to Swatch and Disc. The click cases hand EntryAt a row height directly, so
 * hit-testing is checked apart from SwatchHeight, with heights of 0 and below too. Entries run
 * left to right, two per row.
 */
#include "palette/DefaultPalette.h"
#include "palette/PaletteGeometry.h"

#include <QTest>

// Lets TRect travel through QVariant as a test-table column, so it has to stand before the first
// addColumn<TRect>.
Q_DECLARE_METATYPE(TRect)

class TestPaletteGeometry : public QObject {
    Q_OBJECT
private slots:
    void builtInPalette() {
        const auto palette = DefaultPalette();
        // The count comes first because a failed QCOMPARE returns, which keeps the indexed reads
        // below from running past the end.
        QCOMPARE(palette.size(), size_t(20));
        QCOMPARE(palette[0], TColor(16777215));
        QCOMPARE(palette[7], TColor(42752));
        QCOMPARE(palette[12], TColor(5875406));
        QCOMPARE(palette[19], TColor(1507329));
        // Only white has three equal components, so every other colour can be painted over.
        for (size_t i = 1; i < palette.size(); ++i)
            QVERIFY(!(RedOf(palette[i]) == GreenOf(palette[i]) &&
                      GreenOf(palette[i]) == BlueOf(palette[i])));
    }

    void layout_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("stretchPalette");
        QTest::addColumn<bool>("stretchDisc");
        QTest::addColumn<int>("swatchHeight");
        QTest::addColumn<TRect>("lastLeftSwatch");
        QTest::addColumn<TRect>("disc");
        // Entry 18 is in row 9, so its top is 5 + 9 * 65 = 590, and its bottom reaches one pixel
        // into the next row. The disc starts 5 below the ten rows, 5 + 650 + 5 = 660.
        QTest::newRow("768 both on")
            << 768 << true << true << 65 << TRect{5, 590, 56, 656} << TRect{5, 660, 100, 758};
        QTest::newRow("768 rows fixed")
            << 768 << false << true << 50 << TRect{5, 455, 56, 506} << TRect{5, 510, 100, 758};
        // A fixed disc is placed from its bottom edge instead, 758 - 100 = 658, whatever the row
        // height.
        QTest::newRow("768 disc fixed")
            << 768 << true << false << 65 << TRect{5, 590, 56, 656} << TRect{5, 658, 100, 758};
        QTest::newRow("768 both fixed")
            << 768 << false << false << 50 << TRect{5, 455, 56, 506} << TRect{5, 658, 100, 758};
        QTest::newRow("600 both on")
            << 600 << true << true << 48 << TRect{5, 437, 56, 486} << TRect{5, 490, 100, 590};
    }
    void layout() {
        QFETCH(int, height);
        QFETCH(bool, stretchPalette);
        QFETCH(bool, stretchDisc);
        QFETCH(int, swatchHeight);
        QFETCH(TRect, lastLeftSwatch);
        QFETCH(TRect, disc);
        const PaletteGeometry g{20, 110, height, stretchPalette, stretchDisc};
        QCOMPARE(g.SwatchHeight(), swatchHeight);
        QCOMPARE(g.Swatch(18, swatchHeight), lastLeftSwatch);
        QCOMPARE(g.Swatch(19, swatchHeight).Left, 55);
        QCOMPARE(g.Swatch(19, swatchHeight).Right, 106);
        QCOMPARE(g.Disc(swatchHeight), disc);
    }

    void clicks_data() {
        QTest::addColumn<int>("colorCount");
        QTest::addColumn<int>("swatchHeight");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("entry"); // -1: nothing selected
        QTest::newRow("top margin") << 20 << 65 << 10 << 0 << 0;
        // Rows begin at 5 + n * 65, so 69 is still row 0, 70 opens row 1 and 655 is past row 9.
        QTest::newRow("row 0 end") << 20 << 65 << 10 << 69 << 0;
        QTest::newRow("row 1 start") << 20 << 65 << 10 << 70 << 2;
        QTest::newRow("last row") << 20 << 65 << 10 << 654 << 18;
        QTest::newRow("below rows") << 20 << 65 << 10 << 655 << -1;
        QTest::newRow("x 54 left") << 20 << 65 << 54 << 100 << 2;
        QTest::newRow("x 55 right") << 20 << 65 << 55 << 100 << 3;
        QTest::newRow("left margin") << 20 << 65 << 0 << 100 << 2;
        QTest::newRow("right of swatches") << 20 << 65 << 109 << 100 << 3;
        // Three colours fill one row; y 60 gives row (60 - 5) / 50 = 1, which does not exist.
        QTest::newRow("odd count: last not selectable") << 3 << 50 << 10 << 60 << -1;
        QTest::newRow("one colour: no rows") << 1 << 50 << 10 << 10 << -1;
        QTest::newRow("no colour") << 0 << 50 << 10 << 10 << -1;
        QTest::newRow("short panel: no row height") << 20 << 0 << 10 << 10 << -1;
        QTest::newRow("negative row height") << 20 << -3 << 10 << 10 << -1;
    }
    void clicks() {
        QFETCH(int, colorCount);
        QFETCH(int, swatchHeight);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, entry);
        const PaletteGeometry g{colorCount, 110, 768, true, true};
        QCOMPARE(g.EntryAt(x, y, swatchHeight).value_or(-1), entry);
    }

    void shortStretchedPanelHasNoRowHeight() {
        const PaletteGeometry g{20, 110, 120, true, true};
        QVERIFY(g.SwatchHeight() <= 0);
        const PaletteGeometry none{1, 110, 768, true, true};
        QCOMPARE(none.RowCount(), 0);
        // With no rows the row height drops out, leaving 5 + 0 + 5.
        QCOMPARE(none.Disc(none.SwatchHeight()).Top, 10);
    }
};

QTEST_APPLESS_MAIN(TestPaletteGeometry)
#include "test_palette_geometry.moc"
