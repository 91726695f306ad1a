// Pasted CSS read as browsers read it: the legacy CSS Color 3 cases of the web-platform-tests
// that browsers are held to, and CSS Color 4's legacy and modern syntaxes of rgb() and hsl(),
// with clamping said, none, hue units and the rules that refuse a text.

#include "model/ColorText.h"
#include "model/DeveloperForms.h"

#include <QTest>

namespace {

// What a text gives: a colour as #RRGGBB, or "refused".
QString Outcome(const QString& text) {
    // Only Color decides between the two outcomes. A clamped text still counts as read here, since
    // Note is not looked at: clampingIsSaid() and refusalsSayWhat() compare the wording.
    const ColorTextResult read = ParseColorText(text);
    return read.Color ? FormatColor(DeveloperForm::Html, *read.Color) : QStringLiteral("refused");
}

} // namespace

// Qt Test pairs the slots by name: a slot ending in _data fills a table, and the slot without that
// ending runs once for each row, fetching the columns by the names given to addColumn(). A
// column's name and type must therefore match its QFETCH.
class TestCssColor : public QObject {
    Q_OBJECT
private slots:
    void webPlatformTestsLegacyCases_data();
    void webPlatformTestsLegacyCases();
    void modernAndLegacySyntaxes_data();
    void modernAndLegacySyntaxes();
    void clampingIsSaid_data();
    void clampingIsSaid();
    void refusalsSayWhat_data();
    void refusalsSayWhat();
};

// css/css-color/parsing/color-computed.html and color-invalid.html, their legacy CSS Color 3
// cases, with the colour a browser computes (alpha aside, which the converter ignores). "123"
// is no CSS colour, but the converter's decimal index, which keeps its own rule.
void TestCssColor::webPlatformTestsLegacyCases_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("outcome");

    // The text doubles as the row's name, so a failing row is reported by the very text it tried.
    const auto row = [](const char* text, const char* outcome) {
        QTest::newRow(text) << QString::fromUtf8(text) << QString::fromUtf8(outcome);
    };
    // Valid colours.
    row("red", "#FF0000");
    row("magenta", "#FF00FF");
    // Each digit of the short form is doubled: 2, 3, 4 become 22, 33, 44.
    row("#234", "#223344");
    row("#FEDCBA", "#FEDCBA");
    row("rgb(2, 3, 4)", "#020304");
    row("rgb(100%, 0%, 0%)", "#FF0000");
    row("rgba(2, 3, 4, 0.5)", "#020304");
    row("rgba(2, 3, 4, 50%)", "#020304");
    row("hsl(120, 100%, 50%)", "#00FF00");
    row("hsla(120, 100%, 50%, 0.25)", "#00FF00");
    // An alpha of -10 is clamped, not refused, and leaves the colour alone: 20 is 14 and 10 is 0A
    // in hexadecimal.
    row("rgb(20, 10, 0, -10)", "#140A00");
    // Out of range, clamped.
    row("rgb(-2, 3, 4)", "#000304");
    // 100 is 64 and 200 is C8 in hexadecimal, and 300 is cut to 255, FF.
    row("rgb(100, 200, 300)", "#64C8FF");
    row("rgb(100%, 200%, 300%)", "#FFFFFF");
    // Invalid.
    row("auto", "refused");
    // The index holds red in its lowest byte: 123 is 7B in hexadecimal, so red is 7B while green
    // and blue are 0.
    row("123", "#7B0000");
    row("#12", "refused");
    row("#123456789", "refused");
    row("rgb", "refused");
    row("rgb(1)", "refused");
    row("rgb(1,2,3,4,5)", "refused");
    row("hsla(1,2,3,4,5)", "refused");
    row("rgb(10%, 20, 30%)", "refused");
    // The mix of numbers and a percentage refuses the text, although -2, 300 and -0.5 alone would
    // only be clamped.
    row("rgba(-2, 300, 400%, -0.5)", "refused");
}

void TestCssColor::webPlatformTestsLegacyCases() {
    QFETCH(QString, text);
    QFETCH(QString, outcome);
    QCOMPARE(Outcome(text), outcome);
}

void TestCssColor::modernAndLegacySyntaxes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("outcome");

    // Here a row has a name of its own, which says what the syntax is about.
    const auto row = [](const char* name, const char* text, const char* outcome) {
        QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(outcome);
    };
    row("blanks", "rgb(1 2 3)", "#010203");
    row("slash alpha", "rgb(1 2 3 / 50%)", "#010203");
    row("slash without blanks", "rgba(1 2 3/.5)", "#010203");
    // Mixing is allowed once blanks split the values. 10% of 255 is 25.5, rounded to 26 or 1A; 20
    // is 14; 30% is 76.5, rounded to 77 or 4D.
    row("numbers and percentages mixed", "rgb(10% 20 30%)", "#1A144D");
    row("none", "rgb(none 128 none)", "#008000");
    row("none alpha", "rgb(1 2 3 / none)", "#010203");
    row("rgba without alpha", "rgba(1, 2, 3)", "#010203");
    row("rgb with alpha", "rgb(1, 2, 3, 50%)", "#010203");
    row("blanks around commas", "rgb( 1 , 2 , 3 , 0.5 )", "#010203");
    row("exponents", "rgb(1e2, 2E1, 3e+0)", "#641403");
    // Halves go up to 1, 3 and 128. Rounding halves to the even number would give 0 and 2 for the
    // first two.
    row("fraction halves round up", "rgb(.5 2.5 127.5)", "#010380");
    // 50% is 127.5 and goes up to 128, or 80; 20% is exactly 51, or 33; 0.196% is 0.4998, just
    // under a half, and goes down to 0.
    row("percentage rounding", "rgb(50% 20% 0.196%)", "#803300");
    row("signs", "rgb(+5 -0 0)", "#050000");
    row("comment", "rgb(1/* red */ 2 3)", "#010203");
    // CSS closes an open function at the end of the text, so the missing parenthesis is no fault.
    row("no closing parenthesis", "rgb(1, 2, 3", "#010203");
    row("any letter case", "RgBa(1 2 3 / 1)", "#010203");
    row("hsl degrees", "hsl(120deg, 100%, 50%)", "#00FF00");
    row("hsl turn", "hsl(0.5turn 100% 50%)", "#00FFFF");
    row("hsl grad", "hsl(200grad, 100%, 50%)", "#00FFFF");
    // 3.14159 rad falls a hair short of 180 degrees, so blue comes to just under 255 and only the
    // rounding makes it FF.
    row("hsl rad", "hsl(3.14159rad, 100%, 50%)", "#00FFFF");
    row("hsl unit in capitals", "hsl(1TURN 100% 50%)", "#FF0000");
    row("hue below 0 wraps", "hsl(-120, 100%, 50%)", "#0000FF");
    row("hue past 360 wraps", "hsl(480, 100%, 50%)", "#00FF00");
    // 1000 less two full turns is 280 degrees, 40 of the 60 degrees from blue to magenta: red is
    // 255 * 40 / 60 = 170, or AA.
    row("hue of 1000 degrees", "hsl(1e3, 100%, 50%)", "#AA00FF");
    // 1e400 is past the range of a double, and an infinite angle has no remainder after whole
    // turns, so the hue is taken as 0, which is red.
    row("endless hue is 0", "hsl(1e400, 100%, 50%)", "#FF0000");
    // Without a percent sign, 30 and 50 still count as percent. The channels lie 15% either side
    // of 50%: 65% of 255 is 165.75, or A6, and 35% is 89.25, or 59.
    row("hsl numbers", "hsl(120 30 50)", "#59A659");
    row("hsl none hue", "hsl(none 100% 50%)", "#FF0000");
    row("hsl none saturation", "hsl(120 none 50%)", "#808080");
    row("hsl none lightness", "hsl(120 100% none)", "#000000");
    row("hsl 37.5%", "hsl(60, 100%, 37.5%)", "#BFBF00");
    // Green is 255 * 10 / 60 = 42.5, which goes up to 43, or 2B.
    row("hsl half a step rounds up", "hsl(10 100% 50%)", "#FF2B00");
    // 49.99999% of 255 is 127.49997, so it must go down to 127. Rounding the percentage first
    // would make it 127.5 and then 128.
    row("hsl just under half a step", "hsl(0 0% 49.99999%)", "#7F7F7F");
    row("hsla with alpha", "hsla(-300, 100%, 37.5%, 0.2)", "#BFBF00");
    // Unlike an endless hue, an endless component is clamped to the nearer end of its range, 255
    // or 0.
    row("endless component", "rgb(1e400, -1e400, 0)", "#FF0000");
}

void TestCssColor::modernAndLegacySyntaxes() {
    QFETCH(QString, text);
    QFETCH(QString, outcome);
    QCOMPARE(Outcome(text), outcome);
}

void TestCssColor::clampingIsSaid_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("note");

    // The ends of the range, 0, 255 and 100%, are still inside it and give no note.
    QTest::newRow("in range") << "rgb(0 255 100%)"
                              << "";
    // Each clamped value gets its own sentence, in the order of the text and joined by a blank.
    // The first value, 100%, is not mentioned.
    QTest::newRow("two percentages")
        << "rgb(100%, 200%, 300%)"
        << "“200%” is out of range: clamped to 100%, as browsers do. “300%” is out of range: "
           "clamped to 100%, as browsers do.";
    // Alpha is checked and reported too, though it never changes the colour.
    QTest::newRow("alpha below 0") << "rgb(20, 10, 0, -10)"
                                   << "“-10” is out of range: clamped to 0, as browsers do.";
    QTest::newRow("alpha percentage") << "rgb(1 2 3 / 101%)"
                                      << "“101%” is out of range: clamped to 100%, as browsers do.";
    // The limit is named in the value's own notation: 0 for the number -50, but 100% for 120%.
    QTest::newRow("negative saturation") << "hsl(0 -50 40%)"
                                         << "“-50” is out of range: clamped to 0, as browsers do.";
    QTest::newRow("lightness past 100%")
        << "hsl(0, 100%, 120%)"
        << "“120%” is out of range: clamped to 100%, as browsers do.";
    QTest::newRow("hue is never clamped") << "hsl(-120, 100%, 50%)"
                                          << "";
    QTest::newRow("none is not clamped") << "rgb(none none none / none)"
                                         << "";
}

void TestCssColor::clampingIsSaid() {
    QFETCH(QString, text);
    QFETCH(QString, note);
    const ColorTextResult read = ParseColorText(text);
    // If the text is refused, the row stops here and prints the reason, rather than comparing a
    // note that has no colour to go with it.
    QVERIFY2(read.Color, qPrintable(read.Problem));
    QCOMPARE(read.Note, note);
}

void TestCssColor::refusalsSayWhat_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");

    // The rows below put their whole text in place of %1, as this message quotes all of the text
    // and not just one value.
    const QString shape = "“%1” does not hold three values and an optional alpha, split all by "
                          "commas, or by blanks with the alpha after a slash.";
    QTest::newRow("mixed in commas")
        << "rgb(10%, 20, 30%)"
        << "“rgb(10%, 20, 30%)” mixes numbers and percentages, which rgb() with commas does not "
           "allow.";
    QTest::newRow("slash among commas") << "rgb(1,2,3/0.5)" << shape.arg("rgb(1,2,3/0.5)");
    QTest::newRow("commas and blanks") << "rgb(1, 2 3)" << shape.arg("rgb(1, 2 3)");
    QTest::newRow("alpha without slash") << "rgb(1 2 3 4)" << shape.arg("rgb(1 2 3 4)");
    // An empty slot is refused and not read as 0.
    QTest::newRow("empty slot") << "rgb(1,,2)" << shape.arg("rgb(1,,2)");
    QTest::newRow("trailing comma") << "hsl(120,100%,50%,)" << shape.arg("hsl(120,100%,50%,)");
    QTest::newRow("none with commas")
        << "rgb(none, 2, 3)"
        << "“none” is a value only where the values are split by blanks.";
    QTest::newRow("a word for a number") << "rgb(red, 0, 0)"
                                         << "“red” is not a number or a percentage.";
    QTest::newRow("a unit on a component") << "rgb(1px 2 3)"
                                           << "“1px” is not a number or a percentage.";
    QTest::newRow("number in comma hsl")
        << "hsl(120, 100, 50%)"
        << "“100” is not a percentage: hsl() with commas takes the saturation and the lightness in "
           "percent.";
    QTest::newRow("percentage hue")
        << "hsl(120%, 100%, 50%)"
        << "“120%” is not a hue: a number of degrees, or an angle in deg, rad, grad or turn.";
    QTest::newRow("bad alpha") << "rgba(1, 2, 3, half)"
                               << "“half” is not an alpha value: a number or a percentage.";
    // “1.” is no CSS number, as a dot needs a digit after it. The 1 is read by itself, and the dot
    // left over is what the message quotes.
    QTest::newRow("a dot with no digits") << "rgb(1.,2,3)"
                                          << "“.” is not part of a colour.";
    QTest::newRow("a function inside")
        << "rgb(calc(1), 2, 3)"
        << "“calc(” is not read: Chromik reads no function, such as calc(), inside a colour.";
    QTest::newRow("text after the end") << "rgb(1,2,3) x"
                                        << "“x” follows the closing “)”.";
    QTest::newRow("a blank before the parenthesis")
        << "rgb (1,2,3)"
        << "“rgb (1,2,3)” has a blank before its “(”, which CSS does not allow.";
    // The keyword is found in any letter case, but the message quotes it as it was typed.
    QTest::newRow("transparent") << "Transparent"
                                 << "“Transparent” has no colour of its own: it shows what lies "
                                    "behind.";
    QTest::newRow("currentcolor") << "currentColor"
                                  << "“currentColor” is the colour of the text around it, which a "
                                     "pasted text does not have.";
}

void TestCssColor::refusalsSayWhat() {
    QFETCH(QString, text);
    QFETCH(QString, problem);
    const ColorTextResult read = ParseColorText(text);
    // A refusal must leave Color empty; a problem beside a colour would fail the row here.
    QVERIFY(!read.Color);
    QCOMPARE(read.Problem, problem);
}

QTEST_APPLESS_MAIN(TestCssColor)

#include "test_css_color.moc"
