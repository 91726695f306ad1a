// The WCAG 2 contrast ratio of two colours, rounded down to hundredths so that a pass is never
// shown for a fail, the four levels it passes or fails, and the second colour's start.

#include "model/Contrast.h"
#include "support/RgbColor.h"

#include <QTest>

class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void ratioAndLevels_data();
    void ratioAndLevels();
    void secondColorStartsOnTheStrongerOfWhiteAndBlack_data();
    void secondColorStartsOnTheStrongerOfWhiteAndBlack();
};

void TestContrast::ratioAndLevels_data() {
    QTest::addColumn<TColor>("first");
    QTest::addColumn<TColor>("second");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("levels"); // AA normal, AA large, AAA normal, AAA large

    const auto row = [](const char* name, std::uint32_t first, std::uint32_t second,
                        const char* ratio, const char* levels) {
        QTest::newRow(name) << Rgb(first) << Rgb(second) << ratio << levels;
    };
    row("black on white", 0x000000, 0xFFFFFF, "21.00:1", "pass pass pass pass");
    row("white on black", 0xFFFFFF, 0x000000, "21.00:1", "pass pass pass pass");
    row("white on white", 0xFFFFFF, 0xFFFFFF, "1.00:1", "fail fail fail fail");
    // 4.478: a ratio rounded to the nearest hundredth would pass as 4.48 no more than 4.47 does,
    // but one rounded up, or to one place, would show 4.5 and pass.
    row("#777777 on white fails AA", 0x777777, 0xFFFFFF, "4.47:1", "fail pass fail fail");
    row("#767676 on white passes AA", 0x767676, 0xFFFFFF, "4.54:1", "pass pass fail pass");
    // 3.998, which rounding to the nearest would show as 4.00.
    row("red on white rounds down", 0xFF0000, 0xFFFFFF, "3.99:1", "fail pass fail fail");
    row("#595959 on white passes AAA", 0x595959, 0xFFFFFF, "7.00:1", "pass pass pass pass");
    row("#5A5A5A on white fails AAA", 0x5A5A5A, 0xFFFFFF, "6.89:1", "pass pass fail pass");
    row("#949494 on white is large text only", 0x949494, 0xFFFFFF, "3.03:1", "fail pass fail fail");
    row("#959595 on white fails large text", 0x959595, 0xFFFFFF, "2.99:1", "fail fail fail fail");
    row("dodger blue on black", 0x1E90FF, 0x000000, "6.48:1", "pass pass fail pass");
    row("blue on yellow", 0x0000FF, 0xFFFF00, "8.00:1", "pass pass pass pass");
}

void TestContrast::ratioAndLevels() {
    QFETCH(TColor, first);
    QFETCH(TColor, second);
    QFETCH(QString, ratio);
    QFETCH(QString, levels);
    const int hundredths = ContrastHundredths(first, second);
    QCOMPARE(ContrastRatioText(hundredths), ratio);
    QStringList passed;
    for (const ContrastLevel level : AllContrastLevels)
        passed << (Passes(hundredths, level) ? "pass" : "fail");
    QCOMPARE(passed.join(' '), levels);
}

void TestContrast::secondColorStartsOnTheStrongerOfWhiteAndBlack_data() {
    QTest::addColumn<TColor>("color");
    QTest::addColumn<TColor>("second");

    QTest::newRow("black") << Rgb(0x000000) << Rgb(0xFFFFFF);
    QTest::newRow("white") << Rgb(0xFFFFFF) << Rgb(0x000000);
    QTest::newRow("dark blue") << Rgb(0x1E3A8A) << Rgb(0xFFFFFF);
    QTest::newRow("yellow") << Rgb(0xFFFF00) << Rgb(0x000000);
    // Relative luminance 0.179 is where the two ratios meet: #757575 lies below it, #767676
    // above.
    QTest::newRow("just darker than the middle") << Rgb(0x757575) << Rgb(0xFFFFFF);
    QTest::newRow("just lighter than the middle") << Rgb(0x767676) << Rgb(0x000000);
}

void TestContrast::secondColorStartsOnTheStrongerOfWhiteAndBlack() {
    QFETCH(TColor, color);
    QFETCH(TColor, second);
    QCOMPARE(StrongerOfWhiteAndBlack(color), second);
}

QTEST_APPLESS_MAIN(TestContrast)

#include "test_contrast.moc"
