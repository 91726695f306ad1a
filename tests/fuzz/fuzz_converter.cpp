// Feeds ParseInteger arbitrary texts, and the converter any sequence of inputs: texts typed into
// each field, slider positions, dialog colours and the input paths. After every input the state
// must have settled on one colour.
//
// Input: a sequence of steps, each an operation byte followed by its arguments.

#include "FuzzSupport.h"
#include "model/ConverterModel.h"
#include "model/ParseInteger.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

// Characters that steer ParseInteger's branches; other bytes pick any UTF-16 unit.
constexpr char16_t Alphabet[] = u" +-$xX0123456789aAfFgG";
constexpr int AlphabetSize = sizeof(Alphabet) / sizeof(Alphabet[0]) - 1;
constexpr int MaxTextLength = 12;

QString TextFrom(ByteReader& in) {
    QString text;
    const int length = in.Byte() % (MaxTextLength + 1);
    for (int i = 0; i < length; ++i) {
        const std::uint8_t b = in.Byte();
        text += b < 0xC0 ? QChar(Alphabet[b % AlphabetSize]) : QChar(char16_t(in.Unsigned(2)));
    }
    return text;
}

// What the rule says the text is worth, for the texts that are plain digits after an optional
// sign and blanks; the rest are left to the other checks.
std::optional<std::int32_t> DecimalValue(const QString& text) {
    static const QRegularExpression plain(QStringLiteral("^ *([+-]?)([0-9]+)\\z"));
    const QRegularExpressionMatch match = plain.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString digits = match.captured(2).remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
    if (digits.size() > 10)
        return 0;
    const qint64 value = digits.toLongLong() * (match.captured(1) == u"-" ? -1 : 1);
    return value < INT32_MIN || value > INT32_MAX ? 0 : std::int32_t(value);
}

void CheckParseInteger(const QString& text, std::int32_t number) {
    const std::int32_t value = ParseInteger(text);
    FUZZ_CHECK(ParseInteger(QLatin1Char(' ') + text) == value);
    FUZZ_CHECK(ParseInteger(text + QLatin1Char(' ')) == 0);
    if (const auto expected = DecimalValue(text))
        FUZZ_CHECK(value == *expected);
    FUZZ_CHECK(ParseInteger(QString::number(number)) == number);
    const QString hex = QString::number(std::uint32_t(number), 16);
    FUZZ_CHECK(ParseInteger(QLatin1Char('$') + hex) == number);
    FUZZ_CHECK(ParseInteger(QStringLiteral("0X") + hex.toUpper()) == number);
}

// Remembers whether an operation applied a colour, which rewrites every field.
class AppliedColors : public ConverterObserver {
public:
    bool applied = false;
    void FieldTextChanged(Field, const QString&) override {}
    void SliderChanged(Slider, SliderState) override {}
    void SwatchColorSet(TColor) override { applied = true; }
};

// A text typed into Edit1 to Edit3 waits for its input path; every other form shows the colour.
void CheckSettled(const ConverterModel& model, const bool (&pending)[3]) {
    const TColor color = model.SwatchColor();
    FUZZ_CHECK(color >= 0 && color <= MaxColor);
    FUZZ_CHECK(model.DialogColor() == color);
    for (const Field field : AllFields) {
        const auto i = static_cast<std::size_t>(field);
        FUZZ_CHECK((i < 3 && pending[i]) || model.Text(field) == ColorForm(field, color));
        FUZZ_CHECK(model.Text(field).size() <= MaxLength(field));
    }
    const int components[] = {RedOf(color), GreenOf(color), BlueOf(color)};
    const Slider sliders[] = {Slider::TrackBarR, Slider::TrackBarG, Slider::TrackBarB};
    for (int i = 0; i < 3; ++i)
        FUZZ_CHECK(model.SliderOf(sliders[i]) == (SliderState{components[i], components[i]}));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    AppliedColors observer;
    ConverterModel model(&observer);
    bool pending[3] = {};
    while (!in.AtEnd()) {
        observer.applied = false;
        const std::uint8_t operation = in.Byte() % 9;
        switch (operation) {
        case 0: {
            const auto field = static_cast<Field>(in.Byte() % AllFields.size());
            const QString text = TextFrom(in);
            CheckParseInteger(text, in.Int32());
            model.EditText(field, text);
            if (static_cast<std::size_t>(field) < 3)
                pending[static_cast<std::size_t>(field)] = true;
            break;
        }
        case 1:
            model.TrackBarChange(static_cast<Slider>(in.Byte() % 3), in.Int32());
            break;
        case 2:
            model.ColorDialogAccepted(TColor(in.Unsigned(3)));
            break;
        case 3:
            model.HEXclick();
            break;
        case 4:
            model.BGRHexInput();
            break;
        case 5:
            model.IndexInput();
            break;
        case 6:
            model.RGBclick();
            break;
        case 7:
            model.UpdateColor();
            break;
        default:
            CheckParseInteger(TextFrom(in), in.Int32());
            break;
        }
        if (observer.applied)
            std::fill(std::begin(pending), std::end(pending), false);
        CheckSettled(model, pending);
    }
    return 0;
}
