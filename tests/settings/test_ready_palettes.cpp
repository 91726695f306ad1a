/*
 * Tests the ready-made palettes by calculation alone. To judge whether two colours can be told
 * apart, each is turned into linear light, passed through a matrix that imitates a kind of sight,
 * and converted to CIELAB, where the distance between the two is measured. The data rows supply
 * the matrices, so the same pair check runs once per kind of sight. The other tests compare the
 * built-in list with the default palette and check how the colour-blind-safe one is made up.
 */
#include "palette/DefaultPalette.h"
#include "palettes/ReadyPalettes.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), full severity, on linear RGB.
const Matrix Protanopia{{{0.152286, 1.052583, -0.204868},
                         {0.114503, 0.786281, 0.099216},
                         {-0.003882, -0.048116, 1.051998}}};
// Each row adds up to 1 within rounding, as in 0.367322 + 0.860646 - 0.227968, so greys come
// through unchanged.
const Matrix Deuteranopia{{{0.367322, 0.860646, -0.227968},
                           {0.280085, 0.672501, 0.047413},
                           {-0.011820, 0.042940, 0.968881}}};
const Matrix Tritanopia{{{1.255528, -0.076749, -0.178779},
                         {-0.078411, 0.930809, 0.147602},
                         {0.004733, 0.691367, 0.303900}}};
const Matrix Typical{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// Undoes the sRGB curve, giving 0 to 1 for 0 to 255. Channel 10 (0.039) still falls on the
// straight part, 11 (0.043) on the power part.
double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// CIELAB of the colour as seen through matrix.
std::array<double, 3> SeenLab(TColor color, const Matrix& seen) {
    const std::array<double, 3> rgb{Linear(RedOf(color)), Linear(GreenOf(color)),
                                    Linear(BlueOf(color))};
    // The matrices have negative entries, so strong colours can leave the range: pure blue gives a
    // red of -0.228 under Deuteranopia, which is clamped to 0.
    std::array<double, 3> v{};
    for (int i = 0; i < 3; ++i)
        v[i] =
            std::clamp(seen[i][0] * rgb[0] + seen[i][1] * rgb[1] + seen[i][2] * rgb[2], 0.0, 1.0);
    // The divisors are the white point, so white comes out near 1 on all three axes and thus has
    // almost no a or b.
    const double x = (0.4124 * v[0] + 0.3576 * v[1] + 0.1805 * v[2]) / 0.95047;
    const double y = 0.2126 * v[0] + 0.7152 * v[1] + 0.0722 * v[2];
    const double z = (0.0193 * v[0] + 0.1192 * v[1] + 0.9505 * v[2]) / 1.08883;
    // The straight part near zero makes black come out at lightness 0: f(0) is 16/116, and 116
    // times that less 16 is 0.
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

} // namespace

Q_DECLARE_METATYPE(Matrix)

class TestReadyPalettes : public QObject {
    Q_OBJECT
private slots:
    void builtInIsPinsolasOwn() { QCOMPARE(BuiltInColors(), DefaultPalette()); }

    // Every pair stays at least 15 apart in CIELAB as seen with each kind of colour blindness.
    void colorBlindSafeColorsStayApart_data() {
        QTest::addColumn<Matrix>("seen");
        QTest::newRow("typical vision") << Typical;
        QTest::newRow("protanopia") << Protanopia;
        QTest::newRow("deuteranopia") << Deuteranopia;
        QTest::newRow("tritanopia") << Tritanopia;
    }
    void colorBlindSafeColorsStayApart() {
        QFETCH(Matrix, seen);
        const std::vector<TColor> colors = ColorBlindSafeColors();
        // Starting j after i takes each pair once and never compares a colour with itself.
        for (std::size_t i = 0; i < colors.size(); ++i)
            for (std::size_t j = i + 1; j < colors.size(); ++j) {
                const auto a = SeenLab(colors[i], seen);
                const auto b = SeenLab(colors[j], seen);
                const double distance = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
                QVERIFY2(distance >= 15, qPrintable(QStringLiteral("colours %1 and %2: %3")
                                                        .arg(i + 1)
                                                        .arg(j + 1)
                                                        .arg(distance)));
            }
    }

    // Rows of two show every colour, and only white is a grey, which would never fill again.
    void colorBlindSafeColorsAllShowAndFill() {
        const std::vector<TColor> colors = ColorBlindSafeColors();
        QCOMPARE(colors.size() % 2, std::size_t(0));
        QCOMPARE(colors.front(), White);
        for (const TColor color : colors)
            QVERIFY(IsFillable(color));
    }
};

QTEST_APPLESS_MAIN(TestReadyPalettes)
#include "test_ready_palettes.moc"
