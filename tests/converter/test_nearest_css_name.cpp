// The nearest CSS colour name by CIEDE2000 in CIELAB: the distance against published test data,
// exact names, near misses on either side of a boundary, greys, and every name its own match.

#include "model/Cielab.h"
#include "model/CssColorNames.h"
#include "model/NearestCssName.h"
#include "support/RgbColor.h"

#include <QTest>

class TestNearestCssName : public QObject {
    Q_OBJECT
private slots:
    void ciede2000MatchesPublishedPairs_data();
    void ciede2000MatchesPublishedPairs();
    void labOfSrgb();
    void nearestName_data();
    void nearestName();
    void everyNameIsItsOwnMatch();
};

// Pairs from Table 1 of Sharma, Wu and Dalal (2005), which tests each branch of the hue terms.
void TestNearestCssName::ciede2000MatchesPublishedPairs_data() {
    QTest::addColumn<double>("l1");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("l2");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("b2");
    QTest::addColumn<double>("difference");

    QTest::newRow("1") << 50.0 << 2.6772 << -79.7751 << 50.0 << 0.0 << -82.7485 << 2.0425;
    QTest::newRow("4") << 50.0 << -1.3802 << -84.2814 << 50.0 << 0.0 << -82.7485 << 1.0000;
    QTest::newRow("17") << 50.0 << 2.5 << 0.0 << 73.0 << 25.0 << -18.0 << 27.1492;
    QTest::newRow("18") << 50.0 << 2.5 << 0.0 << 61.0 << -5.0 << 29.0 << 22.8977;
    QTest::newRow("19") << 50.0 << 2.5 << 0.0 << 56.0 << -27.0 << -3.0 << 31.9030;
    QTest::newRow("20") << 50.0 << 2.5 << 0.0 << 58.0 << 24.0 << 15.0 << 19.4535;
    QTest::newRow("identical") << 60.0 << 10.0 << -20.0 << 60.0 << 10.0 << -20.0 << 0.0;
}

void TestNearestCssName::ciede2000MatchesPublishedPairs() {
    QFETCH(double, l1);
    QFETCH(double, a1);
    QFETCH(double, b1);
    QFETCH(double, l2);
    QFETCH(double, a2);
    QFETCH(double, b2);
    QFETCH(double, difference);
    QVERIFY(std::abs(Ciede2000({l1, a1, b1}, {l2, a2, b2}) - difference) < 5e-5);
    QVERIFY(std::abs(Ciede2000({l2, a2, b2}, {l1, a1, b1}) - difference) < 5e-5);
}

// White is L 100 with no hue, and every grey lies on the axis.
void TestNearestCssName::labOfSrgb() {
    const Lab white = ToLab(Rgb(0xFFFFFF));
    QVERIFY(std::abs(white.L - 100) < 1e-9 && std::abs(white.A) < 1e-9 && std::abs(white.B) < 1e-9);
    const Lab grey = ToLab(Rgb(0x777777));
    QVERIFY(std::abs(grey.A) < 1e-9 && std::abs(grey.B) < 1e-9);
    const Lab red = ToLab(Rgb(0xFF0000));
    QVERIFY(std::abs(red.L - 53.24) < 0.01 && std::abs(red.A - 80.09) < 0.01 &&
            std::abs(red.B - 67.20) < 0.01);
}

void TestNearestCssName::nearestName_data() {
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QString>("text");

    const auto row = [](const char* name, std::uint32_t rgb, const char* text) {
        QTest::newRow(name) << Rgb(rgb) << QString::fromUtf8(text);
    };
    row("steelblue", 0x4682B4, "steelblue");
    row("one step off steelblue", 0x4682B5, "nearest: steelblue");
    row("rebeccapurple", 0x663399, "rebeccapurple");
    row("aqua before cyan", 0x00FFFF, "aqua");
    row("fuchsia before magenta", 0xFF00FF, "fuchsia");
    row("gray before grey", 0x808080, "gray");
    // Either side of a boundary between two names.
    row("steelblue's side towards dodgerblue", 0x4682E5, "nearest: steelblue");
    row("dodgerblue's side towards steelblue", 0x4682E6, "nearest: dodgerblue");
    row("red's side towards orangered", 0xFF2F00, "nearest: red");
    row("orangered's side towards red", 0xFF3000, "nearest: orangered");
    row("gray's side towards darkgray", 0x939393, "nearest: gray");
    row("darkgray's side towards gray", 0x949494, "nearest: darkgray");
    // Greys.
    row("nearly black", 0x010101, "nearest: black");
    row("dark grey", 0x606060, "nearest: dimgray");
    row("#777777", 0x777777, "nearest: gray");
    row("light grey", 0xC8C8C8, "nearest: silver");
    row("nearly white", 0xF0F0F0, "nearest: whitesmoke");
    // Where plain RGB distance would say black, the eye sees a dark red.
    row("dark red", 0x330000, "nearest: maroon");
}

void TestNearestCssName::nearestName() {
    QFETCH(TColor, color);
    QFETCH(QString, text);
    QCOMPARE(CssNameText(NearestCssName(color)), text);
}

// A name with a twin (cyan beside aqua) matches the first of the two, with the same colour.
void TestNearestCssName::everyNameIsItsOwnMatch() {
    for (const CssNamedColor& named : CssNamedColors()) {
        const CssNameMatch match = NearestCssName(named.Color());
        QVERIFY2(match.Exact, named.Name.data());
        QCOMPARE(CssColorNamed(match.Name), named.Color());
        QVERIFY(match.Name <= QLatin1String(named.Name.data(), qsizetype(named.Name.size())));
    }
}

QTEST_APPLESS_MAIN(TestNearestCssName)

#include "test_nearest_css_name.moc"
