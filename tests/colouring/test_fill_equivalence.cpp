#include "fill/FloodFill.h"
#include "support/FillCases.h"
#include "support/ReferenceFill.h"
#include "support/TestPictures.h"

#include <QTest>

#include <random>
#include <vector>

namespace {

void CompareFills(const QImage& original, QPoint click, TColor color) {
    QImage expected = original;
    QImage actual = original;
    const QRect expectedChange = ReferenceFill(expected, click, color);
    const QRect actualChange = FloodFill(actual, click.x(), click.y(), color);
    QVERIFY2(actual == expected, qPrintable(QStringLiteral("click at %1,%2 in %3x%4")
                                                .arg(click.x())
                                                .arg(click.y())
                                                .arg(original.width())
                                                .arg(original.height())));
    QCOMPARE(actualChange, expectedChange);
}

} // namespace

class TestFillEquivalence : public QObject {
    Q_OBJECT
private slots:
    // The timed inputs at sizes that put run ends at every position of an 8-pixel block and of
    // a 64-pixel word.
    void generatedCases_data() {
        QTest::addColumn<FillCase>("kind");
        QTest::addColumn<QSize>("size");
        for (const FillCase kind : AllFillCases)
            for (const QSize size : {QSize(3, 3), QSize(4, 7), QSize(17, 9), QSize(40, 31),
                                     QSize(64, 40), QSize(67, 45), QSize(130, 70), QSize(301, 157)})
                QTest::addRow("%s %dx%d", qPrintable(FillCaseName(kind)), size.width(),
                              size.height())
                    << kind << size;
        // One-pixel corridors across a whole 4K area: a recursive fill, or one that queues
        // pixel by pixel, would run out of stack or memory long before the end.
        for (const FillCase kind : {FillCase::Spiral, FillCase::Serpentine})
            QTest::addRow("%s 3840x2160", qPrintable(FillCaseName(kind)))
                << kind << QSize(3840, 2160);
    }
    void generatedCases() {
        QFETCH(FillCase, kind);
        QFETCH(QSize, size);
        const FillInput input = MakeFillCase(kind, size.width(), size.height());
        CompareFills(input.Image, input.Click, 0x0000FF);
        // Clicking the walls fills them instead: black is the clicked colour there.
        CompareFills(input.Image, {0, 0}, 0x00FF00);
    }

    // Long one-pixel columns that open into random blotches below. The fill's budget of runs
    // runs out within the first column, so the rest of the fill follows columns in place, and
    // must hand over wherever a column meets a wider run.
    void columnsIntoBlotches_data() {
        QTest::addColumn<int>("width");
        for (const int width : {131, 200, 256})
            QTest::addRow("%d wide", width) << width;
    }
    void columnsIntoBlotches() {
        QFETCH(int, width);
        constexpr int Height = 512;
        constexpr int BlotchesFrom = 300;
        FillInput input = MakeFillCase(FillCase::Serpentine, width, Height);
        std::mt19937 random(width);
        for (int y = BlotchesFrom; y < Height; ++y)
            for (int x = 0; x < width; ++x)
                SetPixel(input.Image, x, y, random() % 3 == 0 ? Black : White);
        CompareFills(input.Image, input.Click, Red);
    }

    // Blotches of colours that share bytes with each other, so that no block test can decide
    // by one byte alone; every click of a sequence recolours the image the next click sees.
    void randomImages_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<std::vector<TColor>>("palette");
        const std::vector<TColor> twoTone{White, Black};
        const std::vector<TColor> oneByteApart{0xFFFFFF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0xFEFFFF};
        for (const QSize size : {QSize(1, 1), QSize(1, 23), QSize(23, 1), QSize(9, 7),
                                 QSize(31, 17), QSize(64, 48), QSize(101, 33), QSize(203, 29)}) {
            QTest::addRow("two-tone %dx%d", size.width(), size.height()) << size << twoTone;
            QTest::addRow("one byte apart %dx%d", size.width(), size.height())
                << size << oneByteApart;
        }
    }
    void randomImages() {
        QFETCH(QSize, size);
        QFETCH(std::vector<TColor>, palette);
        std::mt19937 random(size.width() * 1000 + size.height());
        const auto pick = [&](int n) { return int(random() % unsigned(n)); };
        QImage image = SolidImage(size.width(), size.height(), palette[0]);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                if (pick(3) == 0)
                    SetPixel(image, x, y, palette[pick(int(palette.size()))]);
        for (int click = 0; click < 40; ++click) {
            const QPoint at(pick(size.width()), pick(size.height()));
            const TColor color = palette[pick(int(palette.size()))];
            CompareFills(image, at, color);
            if (QTest::currentTestFailed())
                return;
            FloodFill(image, at.x(), at.y(), color);
        }
    }
};

QTEST_APPLESS_MAIN(TestFillEquivalence)
#include "test_fill_equivalence.moc"
