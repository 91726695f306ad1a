/*
 * Drives a ConverterModel without a window and checks that its six texts, three sliders, dialog
 * colour and swatch all describe one colour. Input goes in as typed text followed by the field's
 * own path, as a slider movement or as an accepted dialog colour; Unsettled then reads everything
 * back and names the first mismatch. Where the order of notifications matters, a Recorder is
 * passed to the model and its log is compared whole. Colours are integers with red in the low
 * byte, so 255 is red and 16711680 is blue. The last test repeats the settled check over a long
 * random run.
 */
#include "model/ConverterModel.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

#include <array>

namespace {

// The enumerator's value is the index, so the names have to stay in the order of Field, and a new
// field needs its name here; the lookup has no range check. The expected logs are written with
// these names.
const char* NameOf(Field field) {
    constexpr std::array names{"Edit1", "Edit2", "Edit3", "RE", "GE", "BE"};
    return names[static_cast<std::size_t>(field)];
}

// Follows the order of Slider in the same way.
const char* NameOf(Slider slider) {
    constexpr std::array names{"TrackBarR", "TrackBarG", "TrackBarB"};
    return names[static_cast<std::size_t>(slider)];
}

// Every notification in the order the model sends them.
class Recorder : public ConverterObserver {
public:
    // Grows from the model's construction on. Tests that care about a single input clear it after
    // their setup.
    QStringList Log;

    void FieldTextChanged(Field field, const QString& text) override {
        // Both values go in through one arg call, so a percent sign in the text could not be
        // mistaken for a place marker.
        Log << QStringLiteral("%1=%2").arg(NameOf(field), text);
    }
    void SliderChanged(Slider slider, SliderState state) override {
        // Writes position and band end as two numbers, so a log shows a slider whose band has not
        // caught up yet, such as TrackBarG=255/0.
        Log << QStringLiteral("%1=%2/%3").arg(NameOf(slider)).arg(state.Position).arg(state.SelEnd);
    }
    void SwatchColorSet(TColor color) override { Log << QStringLiteral("swatch=%1").arg(color); }
};

// Types the text into the field and, for Edit1 to Edit3, runs the field's input path.
void Enter(ConverterModel& model, Field field, const QString& text) {
    // The model first holds the text, cut and upper-cased, and the field's path then reads what is
    // held. RE, GE and BE have no path to run, because EditText applies a component at once; they
    // fall to the default.
    model.EditText(field, text);
    switch (field) {
    case Field::Edit1:
        model.HEXclick();
        break;
    case Field::Edit2:
        model.BGRHexInput();
        break;
    case Field::Edit3:
        model.IndexInput();
        break;
    default:
        break;
    }
}

// Empty when every form of the state describes the swatch colour, else the first mismatch.
QString Unsettled(const ConverterModel& model) {
    // The swatch is the yardstick and everything else is compared with it. Its range is checked
    // first, since the expected forms below are worked out from it.
    const TColor color = model.SwatchColor();
    if (color < 0 || color > MaxColor)
        return QStringLiteral("swatch %1 out of range").arg(color);
    if (model.DialogColor() != color)
        return QStringLiteral("dialog %1, swatch %2").arg(model.DialogColor()).arg(color);
    for (const Field field : AllFields) {
        // Compares the exact text, not its value: for blue, Edit1 has to read 0000FF, and a
        // leftover FF counts as a mismatch although it means the same colour.
        if (model.Text(field) != ColorForm(field, color))
            return QStringLiteral("%1 reads '%2' for %3")
                .arg(NameOf(field), model.Text(field))
                .arg(color);
    }
    const std::array components{RedOf(color), GreenOf(color), BlueOf(color)};
    const std::array sliders{Slider::TrackBarR, Slider::TrackBarG, Slider::TrackBarB};
    for (std::size_t i = 0; i < sliders.size(); ++i) {
        const SliderState state = model.SliderOf(sliders[i]);
        // Position and band end both have to equal the component. For 5649426 the sliders stand at
        // 18, 52 and 86.
        if (state != SliderState{components[i], components[i]})
            return QStringLiteral("%1 at %2/%3 for %4")
                .arg(NameOf(sliders[i]))
                .arg(state.Position)
                .arg(state.SelEnd)
                .arg(color);
    }
    return {};
}

// Texts built from pieces that trip up integer readers: signs, prefixes, blanks, letters,
// digits of other scripts, surrogates and NUL, often longer than a field takes.
QString HostileText(QRandomGenerator& random) {
    // The numbers sit at limits: 256 is one past a component, 4294967296 one past 32 unsigned
    // bits, and -2147483648 the lowest signed 32-bit value. Adding, removing or moving a piece
    // changes which texts the seeded run below tries.
    static const QStringList pieces{"0",
                                    "1",
                                    "5",
                                    "7",
                                    "9",
                                    "a",
                                    "f",
                                    "F",
                                    "G",
                                    "z",
                                    " ",
                                    "+",
                                    "-",
                                    "$",
                                    "x",
                                    "X",
                                    "0x",
                                    "\t",
                                    QString(QChar(0)),
                                    QString(QChar(0xE9)),
                                    QString(QChar(0xDF)),
                                    QString(QChar(0x1C6)),
                                    QString(QChar(0x663)),
                                    QString(QChar(0xFF13)),
                                    QString::fromUtf8("\xF0\x9D\x9F\x99"),
                                    QString(QChar(0xD800)),
                                    "255",
                                    "256",
                                    "-2147483648",
                                    "4294967296",
                                    "FFFFFF",
                                    "ffffffff"};
    QString text;
    // Gives 0 to 5 pieces, so the empty text is tried as well.
    const int count = random.bounded(6);
    for (int i = 0; i < count; ++i)
        text += pieces[random.bounded(int(pieces.size()))];
    return text;
}

} // namespace

// Each test builds its own model, so nothing carries over from one to the next and no init is
// needed.
class TestConverterModel : public QObject {
    Q_OBJECT
private slots:
    void startsSettledOnBlack();
    void colorForms_data();
    void colorForms();
    void inputPaths_data();
    void inputPaths();
    void enteredTextIsLimitedAndUpperCased_data();
    void enteredTextIsLimitedAndUpperCased();
    void dialogColorCascadesThroughComponents();
    void pastedComponentIsClampedAndRewritten();
    void applyingTheShownColorRunsNoNestedWork();
    void sliderMovementSetsItsComponentAndBand();
    void pendingTextWaitsForItsPath();
    void settlesOnOneColorAfterAnyInput();
};

// Nothing is entered, so the constructor alone has to bring every form into step.
void TestConverterModel::startsSettledOnBlack() {
    const ConverterModel model;
    QCOMPARE(model.SwatchColor(), 0);
    QCOMPARE(model.Text(Field::Edit1), "000000");
    QCOMPARE(model.Text(Field::Edit3), "0");
    QCOMPARE(Unsettled(model), QString());
}

void TestConverterModel::colorForms_data() {
    // The forms are looked up by the field's number, so each list has to keep the order given
    // beside the second column.
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QStringList>("forms"); // Edit1, Edit2, Edit3, RE, GE, BE

    QTest::newRow("black") << 0 << QStringList{"000000", "000000", "0", "0", "0", "0"};
    // 5649426 is 86 * 65536 + 52 * 256 + 18. Edit2 shows that number in hex, 563412, while Edit1
    // shows the same bytes with red first, 123456.
    QTest::newRow("18 52 86") << 5649426
                              << QStringList{"123456", "563412", "5649426", "18", "52", "86"};
    QTest::newRow("white") << 16777215
                           << QStringList{"FFFFFF", "FFFFFF", "16777215", "255", "255", "255"};
    QTest::newRow("red") << 255 << QStringList{"FF0000", "0000FF", "255", "255", "0", "0"};
    QTest::newRow("blue") << 16711680
                          << QStringList{"0000FF", "FF0000", "16711680", "0", "0", "255"};
    QTest::newRow("green") << 65280 << QStringList{"00FF00", "00FF00", "65280", "0", "255", "0"};
}

void TestConverterModel::colorForms() {
    QFETCH(TColor, color);
    QFETCH(QStringList, forms);
    ConverterModel model;
    model.ColorDialogAccepted(color);
    for (const Field field : AllFields)
        QCOMPARE(model.Text(field), forms[int(field)]);
    QCOMPARE(Unsettled(model), QString());
}

void TestConverterModel::inputPaths_data() {
    QTest::addColumn<TColor>("start");
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TColor>("expected");

    // RGB hex: a number, not a pattern, so short texts count from the right.
    QTest::newRow("Edit1 empty") << 5649426 << Field::Edit1 << "" << 0;
    // FF is read as 0000FF, which leaves red and green at 0 and blue at 255: 255 * 65536 =
    // 16711680.
    QTest::newRow("Edit1 FF is blue") << 0 << Field::Edit1 << "FF" << 16711680;
    // Red 1E is 30, green 90 is 144 and blue FF is 255, so the value is 255 * 65536 + 144 * 256 +
    // 30 = 16748574.
    QTest::newRow("Edit1 lower case") << 0 << Field::Edit1 << "1e90ff" << 16748574;
    // Edit1 takes bare hex digits only; a blank, prefix or sign makes the whole text count as 0.
    // These rows start from red, so the expected 0 cannot be a colour that was simply left alone.
    QTest::newRow("Edit1 leading blank") << 255 << Field::Edit1 << " 1" << 0;
    QTest::newRow("Edit1 own prefix") << 255 << Field::Edit1 << "$12" << 0;
    QTest::newRow("Edit1 own X prefix") << 255 << Field::Edit1 << "X12" << 0;
    QTest::newRow("Edit1 sign") << 255 << Field::Edit1 << "+12" << 0;
    // BGR hex: the value as it parses.
    QTest::newRow("Edit2 123") << 0 << Field::Edit2 << "123" << 291;
    QTest::newRow("Edit2 white") << 0 << Field::Edit2 << "ffffff" << 16777215;
    QTest::newRow("Edit2 invalid") << 255 << Field::Edit2 << "12G" << 0;
    // Index: the full integer rule, clamped.
    QTest::newRow("Edit3 too big") << 0 << Field::Edit3 << "99999999" << 16777215;
    QTest::newRow("Edit3 negative") << 255 << Field::Edit3 << "-1" << 0;
    QTest::newRow("Edit3 one too many") << 0 << Field::Edit3 << "16777216" << 16777215;
    QTest::newRow("Edit3 hex") << 0 << Field::Edit3 << "$FF" << 255;
    // The X prefix that Edit1 refuses is valid here. Hex 1000000 is 16777216, one above white, and
    // is clamped.
    QTest::newRow("Edit3 hex too big") << 0 << Field::Edit3 << "X1000000" << 16777215;
    // Seven digits and the prefix just fill the eight characters that Edit3 holds, so this is
    // clamped for its value and not shortened first.
    QTest::newRow("Edit3 hex beyond white") << 255 << Field::Edit3 << "$FFFFFFF" << 16777215;
    // One bad character spoils the whole text: the result is 0, not the 12 it starts with.
    QTest::newRow("Edit3 garbage") << 255 << Field::Edit3 << "12a" << 0;
    // Components: clamped, invalid counts as 0, applied as soon as the text changes.
    QTest::newRow("RE 300") << 0 << Field::RE << "300" << 255;
    // An empty component counts as 0, which takes 52 * 256 = 13312 away from 5649426 and leaves
    // 5636114.
    QTest::newRow("GE emptied") << 5649426 << Field::GE << "" << 5636114;
    // Clamped to 0, so blue drops out and 52 * 256 + 18 = 13330 remains.
    QTest::newRow("BE -5") << 5649426 << Field::BE << "-5" << 13330;
    QTest::newRow("RE $FF") << 0 << Field::RE << "$FF" << 255;
    // Gives 7 * 256 = 1792. The settled check then also demands that the field be rewritten as 7,
    // without the zeros.
    QTest::newRow("GE 007") << 0 << Field::GE << "007" << 1792;
}

void TestConverterModel::inputPaths() {
    QFETCH(TColor, start);
    QFETCH(Field, field);
    QFETCH(QString, text);
    QFETCH(TColor, expected);
    ConverterModel model;
    // Sets the starting colour through the dialog path, so the input under test meets a model that
    // is already settled.
    model.ColorDialogAccepted(start);
    Enter(model, field, text);
    QCOMPARE(model.SwatchColor(), expected);
    QCOMPARE(Unsettled(model), QString());
}

void TestConverterModel::enteredTextIsLimitedAndUpperCased_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("held");

    QTest::newRow("Edit1 cut to 6") << Field::Edit1 << "abcdef12"
                                    << "ABCDEF";
    QTest::newRow("Edit2 cut to 6") << Field::Edit2 << "1234567"
                                    << "123456";
    // The prefix counts towards the eight characters, so of the eight digits typed only seven are
    // kept.
    QTest::newRow("Edit3 cut to 8") << Field::Edit3 << "$ffffffff"
                                    << "$FFFFFFF";
    QTest::newRow("non-ASCII letter")
        << Field::Edit3 << QString::fromUtf8("\xC3\xA9x") << QString::fromUtf8("\xC3\x89X");
}

void TestConverterModel::enteredTextIsLimitedAndUpperCased() {
    QFETCH(Field, field);
    QFETCH(QString, typed);
    QFETCH(QString, held);
    ConverterModel model;
    // The field's path is not run, so the text is read while still pending and the settled check
    // would not apply here.
    model.EditText(field, typed);
    QCOMPARE(model.Text(field), held);
}

void TestConverterModel::dialogColorCascadesThroughComponents() {
    Recorder recorder;
    ConverterModel model(&recorder);
    model.ColorDialogAccepted(5649426);
    // The model starts on black, so the components come in one at a time. With RE written, the mix
    // is 18; with GE it is 52 * 256 + 18 = 13330; only BE brings it back to 5649426. An observer
    // therefore sees two passing colours and must not take the first swatch after the dialog as
    // final.
    const QStringList expected{
        "swatch=5649426", "Edit3=5649426", "Edit2=563412",
        // Each component write re-applies the colour mixed from the texts written so far.
        "RE=18", "TrackBarR=18/18", "swatch=18", "Edit3=18", "Edit2=000012", "Edit1=120000",
        "GE=52", "TrackBarG=52/52", "swatch=13330", "Edit3=13330", "Edit2=003412", "Edit1=123400",
        "BE=86", "TrackBarB=86/86", "swatch=5649426", "Edit3=5649426", "Edit2=563412",
        "Edit1=123456"};
    QCOMPARE(recorder.Log, expected);
    QCOMPARE(Unsettled(model), QString());
}

void TestConverterModel::pastedComponentIsClampedAndRewritten() {
    Recorder recorder;
    ConverterModel model(&recorder);
    model.ColorDialogAccepted(5649426);
    recorder.Log.clear();
    model.EditText(Field::GE, "300");
    // The typed 300 is announced as it stands, but the slider and the colour already use 255: 86 *
    // 65536 + 255 * 256 + 18 = 5701394. Writing 255 back into GE sets the swatch a second time to
    // the same colour, and Edit1 follows last.
    const QStringList expected{"GE=300",         "TrackBarG=255/255", "swatch=5701394",
                               "Edit3=5701394",  "Edit2=56FF12",      "GE=255",
                               "swatch=5701394", "Edit1=12FF56"};
    QCOMPARE(recorder.Log, expected);
    QCOMPARE(Unsettled(model), QString());
}

void TestConverterModel::applyingTheShownColorRunsNoNestedWork() {
    Recorder recorder;
    ConverterModel model(&recorder);
    model.ColorDialogAccepted(16711680);
    recorder.Log.clear();
    Enter(model, Field::Edit1, "ff");
    // The model is already blue and ff means blue, so the components, sliders, Edit2 and Edit3
    // stay silent. Only the swatch is set again and Edit1 is filled out to six digits.
    QCOMPARE(recorder.Log, (QStringList{"Edit1=FF", "swatch=16711680", "Edit1=0000FF"}));
}

void TestConverterModel::sliderMovementSetsItsComponentAndBand() {
    Recorder recorder;
    ConverterModel model(&recorder);
    model.TrackBarChange(Slider::TrackBarG, 255);
    // The position is announced before the band has moved, hence 255/0. The band catches up within
    // the same call, which the settled check below confirms.
    QCOMPARE(recorder.Log.first(), "TrackBarG=255/0");
    QCOMPARE(model.SwatchColor(), 65280);
    QCOMPARE(Unsettled(model), QString());

    // The end of a movement runs the handler once more and changes nothing.
    recorder.Log.clear();
    model.TrackBarChange(Slider::TrackBarG, 255);
    // The swatch is announced even when its colour stays the same, while texts and sliders that
    // keep their values are not.
    QCOMPARE(recorder.Log, QStringList{"swatch=65280"});
}

void TestConverterModel::pendingTextWaitsForItsPath() {
    ConverterModel model;
    model.EditText(Field::Edit1, "abc");
    QCOMPARE(model.Text(Field::Edit1), "ABC");
    QCOMPARE(model.SwatchColor(), 0);
    // A component applies at once and mixes the colour from RE, GE and BE, here 9, 0 and 0. The
    // ABC waiting in Edit1 has no say in it and is overwritten with 090000.
    model.EditText(Field::RE, "9");
    QCOMPARE(model.Text(Field::Edit1), "090000");
    QCOMPARE(Unsettled(model), QString());
}

void TestConverterModel::settlesOnOneColorAfterAnyInput() {
    // The fixed seed makes every run take the same steps, so a reported step number can be reached
    // again. Adding or reordering a draw changes all that follow.
    QRandomGenerator random(20240517);
    constexpr std::array sliders{Slider::TrackBarR, Slider::TrackBarG, Slider::TrackBarB};
    // One model lives through all the steps, so each input meets the state the earlier ones left
    // behind.
    ConverterModel model;
    for (int step = 0; step < 5000; ++step) {
        QString input;
        switch (random.bounded(4)) {
        case 0: {
            const Field field = AllFields[random.bounded(int(AllFields.size()))];
            const QString text = HostileText(random);
            input = QStringLiteral("enter '%1' into %2").arg(text, NameOf(field));
            Enter(model, field, text);
            break;
        }
        case 1: {
            const Slider slider = sliders[random.bounded(int(sliders.size()))];
            const int position = random.bounded(256);
            input = QStringLiteral("move %1 to %2").arg(NameOf(slider)).arg(position);
            model.TrackBarChange(slider, position);
            break;
        }
        case 2: {
            // The upper bound is exclusive, so the added 1 lets white be drawn too.
            const TColor color = random.bounded(MaxColor + 1);
            input = QStringLiteral("choose %1").arg(color);
            model.ColorDialogAccepted(color);
            break;
        }
        default: {
            // A text left pending in a hex or index field, then another input.
            const Field pending = AllFields[random.bounded(3)];
            const Slider slider = sliders[random.bounded(int(sliders.size()))];
            const QString text = HostileText(random);
            input = QStringLiteral("leave '%1' in %2, move %3")
                        .arg(text, NameOf(pending), NameOf(slider));
            // Only EditText is called, so the text is still waiting when the slider moves. That
            // movement has to replace it with the proper form, whatever position is drawn.
            model.EditText(pending, text);
            model.TrackBarChange(slider, random.bounded(256));
            break;
        }
        }
        // Checked after every step, not once at the end, since a later input could hide a
        // mismatch. The failure message then names the step and input that caused it.
        const QString problem = Unsettled(model);
        if (!problem.isEmpty())
            QFAIL(qPrintable(QStringLiteral("step %1, %2: %3").arg(step).arg(input, problem)));
    }
}

// The model needs no application object or event loop, so none is created.
QTEST_APPLESS_MAIN(TestConverterModel)
#include "test_converter_model.moc"
