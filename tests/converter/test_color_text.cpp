// The developer forms of a colour: writing the current colour in each, and reading any of them
// back, with the problem told for a text that is not a colour.

#include "model/ColorText.h"
#include "model/DeveloperForms.h"
#include "model/UnitRgb.h"
#include "support/RgbColor.h"

#include <QColor>
#include <QTest>

#include <cmath>

// Writes colours in the developer forms and reads texts back through one parser, which is not told
// the form and has to know it from the text alone. A reading gives either a colour or a problem:
// accepted texts must leave the problem empty, refused ones must give no colour and an exact
// sentence. Most tests run over tables of rows, while the CSS names are checked against Qt's own
// list. Fractions from 0 to 1 go through a separate conversion, which answers with an empty
// optional instead of a sentence.
Q_DECLARE_METATYPE(std::optional<TColor>)

namespace {

// Whole-number hsl() cannot name every colour: read back, a component of it is off by at most this
// much, over all 16777216 colours.
constexpr int HslRoundTripError = 5;

} // namespace

class TestColorText : public QObject {
    Q_OBJECT
private slots:
    void everyFormAndBackAgain_data();
    void everyFormAndBackAgain();
    void hslRoundsAtItsEdges_data();
    void hslRoundsAtItsEdges();
    void readsAnyCaseAndBlanks_data();
    void readsAnyCaseAndBlanks();
    void refusesSayingWhat_data();
    void refusesSayingWhat();
    void cssNamesAreTheNamedColors();
    void unitFractionsRoundToTheNearestStep_data();
    void unitFractionsRoundToTheNearestStep();
};

void TestColorText::everyFormAndBackAgain_data() {
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QStringList>("forms"); // in the order of AllDeveloperForms

    // Takes the colour as 0xRRGGBB, the order of the Html form; Rgb() turns it into a TColor,
    // which holds red in the lowest byte.
    const auto row = [](const char* name, std::uint32_t rgb, QStringList forms) {
        QTest::newRow(name) << Rgb(rgb) << forms;
    };
    row("black", 0x000000,
        {"#000000", "rgb(0, 0, 0)", "hsl(0, 0%, 0%)", "QColor(0, 0, 0)", "RGB(0, 0, 0)",
         "0x00000000", "$00000000", "0"});
    row("white", 0xFFFFFF,
        {"#FFFFFF", "rgb(255, 255, 255)", "hsl(0, 0%, 100%)", "QColor(255, 255, 255)",
         "RGB(255, 255, 255)", "0x00FFFFFF", "$00FFFFFF", "16777215"});
    row("red", 0xFF0000,
        {"#FF0000", "rgb(255, 0, 0)", "hsl(0, 100%, 50%)", "QColor(255, 0, 0)", "RGB(255, 0, 0)",
         "0x000000FF", "$000000FF", "255"});
    row("green", 0x00FF00,
        {"#00FF00", "rgb(0, 255, 0)", "hsl(120, 100%, 50%)", "QColor(0, 255, 0)", "RGB(0, 255, 0)",
         "0x0000FF00", "$0000FF00", "65280"});
    row("blue", 0x0000FF,
        {"#0000FF", "rgb(0, 0, 255)", "hsl(240, 100%, 50%)", "QColor(0, 0, 255)", "RGB(0, 0, 255)",
         "0x00FF0000", "$00FF0000", "16711680"});
    // 127 / 255 is 49.8%, written as 50%, which stands for 127.5 and not 127: whole percentages
    // lose a little.
    row("mid grey", 0x7F7F7F,
        {"#7F7F7F", "rgb(127, 127, 127)", "hsl(0, 0%, 50%)", "QColor(127, 127, 127)",
         "RGB(127, 127, 127)", "0x007F7F7F", "$007F7F7F", "8355711"});
    row("azure", 0x0080FF,
        {"#0080FF", "rgb(0, 128, 255)", "hsl(210, 100%, 50%)", "QColor(0, 128, 255)",
         "RGB(0, 128, 255)", "0x00FF8000", "$00FF8000", "16744448"});
    row("dodger blue", 0x1E90FF,
        {"#1E90FF", "rgb(30, 144, 255)", "hsl(210, 100%, 56%)", "QColor(30, 144, 255)",
         "RGB(30, 144, 255)", "0x00FF901E", "$00FF901E", "16748574"});
    // Any swapped byte shows here: the last three forms hold 00563412, which is 86 * 65536 + 52 *
    // 256 + 18 = 5649426. For hsl the largest component is 86 and the smallest 18, so lightness is
    // 104 / 510 = 20.4%, saturation 68 / 104 = 65.4% and hue 240 - 60 * 34 / 68 = 210.
    row("every byte differs", 0x123456,
        {"#123456", "rgb(18, 52, 86)", "hsl(210, 65%, 20%)", "QColor(18, 52, 86)",
         "RGB(18, 52, 86)", "0x00563412", "$00563412", "5649426"});
}

void TestColorText::everyFormAndBackAgain() {
    QFETCH(TColor, color);
    QFETCH(QStringList, forms);
    QStringList written;
    for (const DeveloperForm form : AllDeveloperForms)
        written << FormatColor(form, color);
    // Compares the whole list, so order and number count too: a form added to AllDeveloperForms
    // fails every row until each has its text.
    QCOMPARE(written, forms);

    for (const DeveloperForm form : AllDeveloperForms) {
        const ColorTextResult read = ParseColorText(FormatColor(form, color));
        QVERIFY2(read.Color, qPrintable(read.Problem));
        // Every other form must give back the very same colour.
        if (form != DeveloperForm::CssHsl) {
            QCOMPARE(*read.Color, color);
            continue;
        }
        // Dodger blue, for one, is written hsl(210, 100%, 56%) and read back as 1F8FFF instead of
        // 1E90FF, off by one in red and green.
        for (const auto component : {RedOf, GreenOf, BlueOf})
            QVERIFY(std::abs(component(*read.Color) - component(color)) <= HslRoundTripError);
    }
}

void TestColorText::hslRoundsAtItsEdges_data() {
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QString>("hsl");

    // The hue is 360 - 60 * 1 / 255 = 359.76, which rounds to 360 and has to be written as 0.
    QTest::newRow("hue rounding up to 360 is 0") << Rgb(0xFF0001) << "hsl(0, 100%, 50%)";
    // 360 - 60 * 4 / 255 = 359.06, so this one stays below the wrap.
    QTest::newRow("hue just below 360") << Rgb(0xFF0004) << "hsl(359, 100%, 50%)";
    // 254 / 255 is 99.6%.
    QTest::newRow("lightness just below 100%") << Rgb(0xFEFEFE) << "hsl(0, 0%, 100%)";
    QTest::newRow("lightness just above 0%") << Rgb(0x010101) << "hsl(0, 0%, 0%)";
    // Components 128 and 127 give a saturation of 1 / 255 = 0.39%. With 0% written, the hue is 0
    // as for a grey.
    QTest::newRow("saturation rounding down to 0%") << Rgb(0x807F7F) << "hsl(0, 0%, 50%)";
    // Components 129 and 127 give 2 / (510 - 256) = 0.79%, which rounds up to 1%.
    QTest::newRow("half a percent of saturation") << Rgb(0x817F7F) << "hsl(0, 1%, 50%)";
}

void TestColorText::hslRoundsAtItsEdges() {
    QFETCH(TColor, color);
    QFETCH(QString, hsl);
    QCOMPARE(FormatColor(DeveloperForm::CssHsl, color), hsl);
}

void TestColorText::readsAnyCaseAndBlanks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<TColor>("color");

    const TColor dodger = Rgb(0x1E90FF);
    // Each short digit is doubled: f, 0, A become FF, 00, AA.
    QTest::newRow("#RGB") << "#f0A" << Rgb(0xFF00AA);
    // Four digits are the short form with alpha: 1, E, 9 make the colour and the last digit is
    // dropped, as are the alpha values in the rows below.
    QTest::newRow("#RGBA") << "#1E90" << Rgb(0x11EE99);
    QTest::newRow("#rrggbb") << "#1e90ff" << dodger;
    QTest::newRow("#RRGGBBAA") << "#1E90FF80" << dodger;
    QTest::newRow("blanks and a line end") << "  #1E90FF \r\n" << dodger;
    QTest::newRow("rgb tight") << "rgb(30,144,255)" << dodger;
    QTest::newRow("RGB loose") << "RGB(  30 , 144 ,255 )" << dodger;
    QTest::newRow("rgb with blanks") << "rgb(30 144\t255)" << dodger;
    QTest::newRow("rgba with commas") << "rgba(30, 144, 255, 0.5)" << dodger;
    QTest::newRow("rgb with slash alpha") << "rgb(30 144 255 / 50%)" << dodger;
    QTest::newRow("rgba tight slash") << "RGBA(30 144 255/.5)" << dodger;
    // 50% of 255 is 127.5, which rounds up to 128, or 80 in hex.
    QTest::newRow("rgb percentages") << "rgb(100%, 0%, 50%)" << Rgb(0xFF0080);
    // Fractions are rounded, not cut off: 29.5 becomes 30 and 144.4 becomes 144.
    QTest::newRow("rgb fractions") << "rgb(29.5, 144.4, 255)" << dodger;
    QTest::newRow("QColor") << "QColor(30, 144, 255)" << dodger;
    QTest::newRow("qcolor with alpha") << "qcolor(30,144,255,128)" << dodger;
    QTest::newRow("COLORREF") << "0x00FF901E" << dodger;
    // Fewer than eight digits are filled with zeros from the left, so the top byte is 00.
    QTest::newRow("COLORREF short lower") << "0Xff901e" << dodger;
    QTest::newRow("Delphi") << "$00FF901E" << dodger;
    QTest::newRow("index") << "16748574" << dodger;
    // Decimal despite the zeros, and its nine digits are accepted, unlike nine hex digits after $.
    // 255 is the lowest byte, so the colour is red.
    QTest::newRow("index with leading zeros") << "000000255" << Rgb(0xFF0000);
    // Lightness 56% at full saturation spans 12% to 100%, with green halfway at 56%: 30.6, 142.8
    // and 255 round to 1F, 8F and FF.
    QTest::newRow("hsl") << "hsl(210, 100%, 56%)" << Rgb(0x1F8FFF);
    QTest::newRow("hsl 360 is red") << "hsl(360, 100%, 50%)" << Rgb(0xFF0000);
    QTest::newRow("hsla with deg and blanks") << "HSLA(120DEG 100% 25% / 1)" << Rgb(0x008000);
    QTest::newRow("hsl fractions") << "hsl(0, 0%, 49.8%)" << Rgb(0x7F7F7F);
    QTest::newRow("CSS name") << "DodgerBlue" << dodger;
    // Qt's list has no such name, so the test of the CSS names does not reach it.
    QTest::newRow("CSS name upper case with blanks") << " REBECCAPURPLE " << Rgb(0x663399);
}

void TestColorText::readsAnyCaseAndBlanks() {
    QFETCH(QString, text);
    QFETCH(TColor, color);
    const ColorTextResult read = ParseColorText(text);
    // Returns from the test on failure, so the empty optional is not dereferenced below.
    QVERIFY2(read.Color, qPrintable(read.Problem));
    QCOMPARE(FormatColor(DeveloperForm::Html, *read.Color),
             FormatColor(DeveloperForm::Html, color));
    QVERIFY(read.Problem.isEmpty());
}

void TestColorText::refusesSayingWhat_data() {
    QTest::addColumn<QString>("text");
    // Test rows read plain literals as UTF-8, so the curly quotes and the ellipsis need this
    // source kept in UTF-8.
    QTest::addColumn<QString>("problem");

    QTest::newRow("five hex digits") << "#12345"
                                     << "“#12345” is not a hex colour: it takes 3, "
                                        "4, 6 or 8 digits, this one has 5.";
    // Three characters is a valid length, so only the G can be the reason.
    QTest::newRow("not a hex digit") << "#12G"
                                     << "“#12G” is not a hex colour: after # come only "
                                        "the digits 0 to 9 and A to F.";
    // For a value out of range the sentence quotes that value alone, not the whole text.
    QTest::newRow("Win32 RGB above 255")
        << "RGB(256,0,0)"
        << "“256” is out of range: red, green and blue go from 0 to 255, or 0% to 100%.";
    QTest::newRow("negative QColor component")
        << "QColor(0, -1, 0)"
        << "“-1” is out of range: red, green and blue go from 0 to 255, or 0% to 100%.";
    QTest::newRow("Win32 RGB with two values") << "RGB(1,2)"
                                               << "“RGB(1,2)” does not hold three values, split "
                                                  "by commas or blanks, and an optional alpha.";
    QTest::newRow("QColor without closing parenthesis")
        << "QColor(1,2,3"
        << "“QColor(1,2,3” does not end with \")\".";
    QTest::newRow("unknown function") << "cmyk(0, 0, 0, 0)"
                                      << "“cmyk” is not a colour function: rgb(), rgba(), hsl(), "
                                         "hsla(), QColor() or RGB().";
    // Eight digits, so the length is right and only the value is wrong.
    QTest::newRow("COLORREF with a top byte")
        << "0x01000000"
        << "“0x01000000” is not a colour: the top byte of 00BBGGRR must be 00.";
    // Nine digits are refused by their number, even though the value would be 0.
    QTest::newRow("COLORREF too long") << "$000000000"
                                       << "“$000000000” is not a COLORREF: it takes one to eight "
                                          "hex digits, 00BBGGRR.";
    // One more than 0xFFFFFF, the index of white.
    QTest::newRow("index past white") << "16777216"
                                      << "“16777216” is past the last colour index, 16777215.";
    QTest::newRow("unknown word") << "bluish"
                                  << "“bluish” is not a colour: neither a colour form nor a CSS "
                                     "colour name.";
    // 36 characters, of which the sentence quotes the first 32 and an ellipsis.
    QTest::newRow("long word quoted short")
        << "abcdefghijklmnopqrstuvwxyz0123456789"
        << "“abcdefghijklmnopqrstuvwxyz012345…” is not a colour: neither a colour form nor a CSS "
           "colour name.";
    QTest::newRow("empty clipboard") << ""
                                     << "There is no text to read as a colour.";
    // Blanks around a text are ignored, so blanks alone leave nothing to read.
    QTest::newRow("blanks only") << " \t\n"
                                 << "There is no text to read as a colour.";
    // A text this long is not quoted at all; the sentence gives only its length.
    QTest::newRow("10 kB of text")
        << QString(10240, u'x') << "A text of 10240 characters is too long to be a colour.";
}

void TestColorText::refusesSayingWhat() {
    QFETCH(QString, text);
    QFETCH(QString, problem);
    const ColorTextResult read = ParseColorText(text);
    QVERIFY(!read.Color);
    QCOMPARE(read.Problem, problem);
}

// Qt's table of SVG colour names is the CSS one, less rebeccapurple (read above).
void TestColorText::cssNamesAreTheNamedColors() {
    for (const QString& name : QColor::colorNames()) {
        // Its alpha is 0, so it could not equal the opaque colour built below.
        if (name == "transparent")
            continue;
        const QColor expected = QColor::fromString(name);
        // Qt lists the names in lower case; upper case also checks that case is ignored.
        const ColorTextResult read = ParseColorText(name.toUpper());
        QVERIFY2(read.Color, qPrintable(name));
        QCOMPARE(QColor(RedOf(*read.Color), GreenOf(*read.Color), BlueOf(*read.Color)), expected);
    }
}

void TestColorText::unitFractionsRoundToTheNearestStep_data() {
    QTest::addColumn<double>("red");
    QTest::addColumn<double>("green");
    QTest::addColumn<double>("blue");
    QTest::addColumn<std::optional<TColor>>("color");

    // 0.5 * 255 = 127.5 becomes 128, and 0.25 * 255 = 63.75 becomes 64.
    QTest::newRow("halves round up")
        << 0.5 << 0.25 << 1.0 << std::optional(MakeColor(128, 64, 255));
    QTest::newRow("exact steps") << 30 / 255.0 << 144 / 255.0 << 0.0
                                 << std::optional(MakeColor(30, 144, 0));
    // Would round to 255, yet is refused: the range is judged on the fraction, before rounding.
    QTest::newRow("above one") << 1.0001 << 0.0 << 0.0 << std::optional<TColor>();
    QTest::newRow("below zero") << 0.0 << -0.01 << 0.0 << std::optional<TColor>();
    // Every ordered comparison with NaN is false, so a check that only asks for below 0 or above 1
    // would let it through.
    QTest::newRow("not a number") << 0.0 << 0.0 << std::nan("") << std::optional<TColor>();
}

void TestColorText::unitFractionsRoundToTheNearestStep() {
    QFETCH(double, red);
    QFETCH(double, green);
    QFETCH(double, blue);
    QFETCH(std::optional<TColor>, color);
    QCOMPARE(ColorFromUnitRgb(red, green, blue), color);
}

QTEST_APPLESS_MAIN(TestColorText)

#include "test_color_text.moc"
