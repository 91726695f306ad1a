/*
 * Turns the text of a CSS colour function into a colour, or into a sentence saying why it is
 * refused. ReadCssColorFunction cuts the text after the parenthesis into tokens, turns away those
 * that cannot belong to a colour, and lets SplitValues sort the rest into three values and an
 * alpha. A Reader made for this one text then converts the values, gathering a note for each
 * clamped value and keeping the problem that stopped it. The checks run from general to
 * particular, and later steps rely on the earlier ones.
 */
#include "model/CssColorFunction.h"

#include "model/CssTokens.h"
#include "model/Hsl.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

using Kind = CssToken::Kind;

// The texts' context for translators, the one of the paste's other problems.
struct ColorText {
    Q_DECLARE_TR_FUNCTIONS(ColorText)
};

ColorTextResult Refused(const QString& problem) {
    return {std::nullopt, problem, {}};
}

bool NameIs(QStringView name, QStringView wanted) {
    return name.compare(wanted, Qt::CaseInsensitive) == 0;
}

// The values between the parentheses, split as the syntax in use splits them.
struct Values {
    // These point into the token list given to SplitValues, so that list must outlive them and
    // stay unchanged.
    const CssToken* Three[3] = {};
    const CssToken* Alpha = nullptr;
    bool Legacy = false; // split by commas
};

// Legacy: value, value, value[, alpha]. Modern: value value value[ / alpha].
std::optional<Values> SplitValues(const QList<CssToken>& tokens) {
    Values values;
    values.Legacy = std::any_of(tokens.begin(), tokens.end(),
                                [](const CssToken& token) { return token.Type == Kind::Comma; });
    const Kind separator = values.Legacy ? Kind::Comma : Kind::Slash;
    const qsizetype step = values.Legacy ? 2 : 1;
    // With step 2 the legacy form has 3 * 2 - 1 = 5 tokens, or 7 with a comma and an alpha. With
    // step 1 the modern form has 3, or 5 with a slash and an alpha.
    if (tokens.size() != 3 * step - (step - 1) && tokens.size() != 3 * step - (step - 1) + 2)
        return std::nullopt;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        // Legacy separators stand at the odd places, the modern slash at place 3 only. The
        // comparison fails both for a missing separator and for one standing where a value
        // belongs. A slash among commas passes here as a value and is refused when the Reader
        // converts it.
        const bool separatorHere = values.Legacy ? i % 2 == 1 : i == 3;
        if (separatorHere != (tokens[i].Type == separator))
            return std::nullopt;
    }
    // Values stand at 0, 2 and 4 between commas, at 0, 1 and 2 between blanks.
    for (int i = 0; i < 3; ++i)
        values.Three[i] = &tokens[i * step];
    if (tokens.size() > 3 * step - (step - 1))
        values.Alpha = &tokens.last();
    return values;
}

bool IsNone(const CssToken& token) {
    return token.Type == Kind::Ident && NameIs(token.Ident, u"none");
}

// Takes a value into its range as browsers do, and tells when it had to.
class Clamper {
public:
    // Returns the value to use and, when that differs from the written one, adds a note quoting
    // the token as typed. The notes pile up over calls, so a Clamper serves one text only.
    double Clamp(const CssToken& written, double value, double low, double high,
                 const QString& unit) {
        if (value >= low && value <= high)
            return value;
        const double limit = value < low ? low : high;
        //: A pasted CSS value outside its range, and the end of the range it became.
        notes_ << ColorText::tr("%1 is out of range: clamped to %2, as browsers do.")
                      .arg(Quoted(written.Text), QString::number(limit) + unit);
        return limit;
    }
    QString Note() const { return notes_.join(u' '); }

private:
    QStringList notes_;
};

class Reader {
public:
    explicit Reader(QStringView text) : text_(text) {}

    ColorTextResult Rgb(const Values& values);
    ColorTextResult Hsl(const Values& values);

private:
    // Returns false so that a conversion can store its problem and fail in one statement; Rgb and
    // Hsl read problem_ only after such a failure.
    bool Refuse(const QString& problem) {
        problem_ = problem;
        return false;
    }
    bool Component(const CssToken& token, bool legacy, double& value);
    bool Hue(const CssToken& token, bool legacy, double& degrees);
    bool Percent(const CssToken& token, bool legacy, double& percent);
    bool Alpha(const Values& values);
    ColorTextResult Result(TColor color) const { return {color, {}, clamper_.Note()}; }

    QStringView text_;
    QString problem_;
    Clamper clamper_;
};

// A red, green or blue value: 0 to 255, or 0% to 100% of it.
bool Reader::Component(const CssToken& token, bool legacy, double& value) {
    if (IsNone(token) && !legacy) {
        value = 0;
        return true;
    }
    if (token.Type == Kind::Number) {
        value = clamper_.Clamp(token, token.Value, 0, MaxComponent, {});
        return true;
    }
    if (token.Type == Kind::Percentage) {
        // Clamped as a percentage first, so the note speaks in percent, then scaled: 50% gives
        // 127.5, which Rgb rounds to 128.
        value =
            clamper_.Clamp(token, token.Value, 0, 100, QStringLiteral("%")) * MaxComponent / 100;
        return true;
    }
    // Fails without setting problem_, unlike Hue, Percent and Alpha; Rgb words the refusal itself.
    return false;
}

bool Reader::Hue(const CssToken& token, bool legacy, double& degrees) {
    if (IsNone(token) && !legacy) {
        degrees = 0;
        return true;
    }
    // Every unit is brought to turns first, so one step below wraps them all: 90, 90deg, 100grad
    // and 0.25turn are each a quarter.
    double turns = 0;
    if (token.Type == Kind::Number || (token.Type == Kind::Dimension && NameIs(token.Unit, u"deg")))
        turns = token.Value / 360;
    else if (token.Type == Kind::Dimension && NameIs(token.Unit, u"rad"))
        turns = token.Value / (2 * std::numbers::pi);
    else if (token.Type == Kind::Dimension && NameIs(token.Unit, u"grad"))
        turns = token.Value / 400;
    else if (token.Type == Kind::Dimension && NameIs(token.Unit, u"turn"))
        turns = token.Value;
    else
        //: Units of angle as CSS writes them; keep deg, rad, grad and turn as they are.
        return Refuse(
            ColorText::tr("%1 is not a hue: a number of degrees, or an angle in deg, rad, grad "
                          "or turn.")
                .arg(Quoted(token.Text)));
    // Round the circle; an endless angle has no direction and counts as 0.
    const double fraction = turns - std::floor(turns);
    // For -90 degrees, turns is -0.25 and its floor -1, which leaves 0.75 and so 270. An infinite
    // angle leaves infinity minus infinity, which is not finite.
    degrees = std::isfinite(fraction) ? fraction * 360 : 0;
    return true;
}

// Saturation or lightness: a percentage, or in the modern syntax also a number of percent.
bool Reader::Percent(const CssToken& token, bool legacy, double& percent) {
    if (IsNone(token) && !legacy) {
        percent = 0;
        return true;
    }
    if (token.Type == Kind::Percentage || (token.Type == Kind::Number && !legacy)) {
        // The note's limit takes the form the user wrote: 120% is clamped to 100%, a plain 120 to
        // 100.
        const QString unit = token.Type == Kind::Percentage ? QStringLiteral("%") : QString();
        percent = clamper_.Clamp(token, token.Value, 0, 100, unit);
        return true;
    }
    // Told apart from the general refusal below, since the same number would be accepted with
    // blanks between the values.
    if (legacy && token.Type == Kind::Number)
        return Refuse(
            ColorText::tr("%1 is not a percentage: hsl() with commas takes the saturation and "
                          "the lightness in percent.")
                .arg(Quoted(token.Text)));
    return Refuse(ColorText::tr("%1 is not a number or a percentage.").arg(Quoted(token.Text)));
}

// Read, clamped and then ignored, as the converter holds colours without alpha.
bool Reader::Alpha(const Values& values) {
    if (!values.Alpha || (IsNone(*values.Alpha) && !values.Legacy))
        return true;
    const CssToken& alpha = *values.Alpha;
    // The clamped value is dropped; the call is made for the note it may add.
    if (alpha.Type == Kind::Number)
        clamper_.Clamp(alpha, alpha.Value, 0, 1, {});
    else if (alpha.Type == Kind::Percentage)
        clamper_.Clamp(alpha, alpha.Value, 0, 100, QStringLiteral("%"));
    else
        return Refuse(ColorText::tr("%1 is not an alpha value: a number or a percentage.")
                          .arg(Quoted(alpha.Text)));
    return true;
}

ColorTextResult Reader::Rgb(const Values& values) {
    double components[3] = {};
    for (int i = 0; i < 3; ++i) {
        const CssToken& token = *values.Three[i];
        if (!Component(token, values.Legacy, components[i]))
            return Refused(
                ColorText::tr("%1 is not a number or a percentage.").arg(Quoted(token.Text)));
    }
    // Component has let only numbers and percentages through by now, so comparing neighbours is
    // enough to find a mixture.
    if (values.Legacy && (values.Three[0]->Type != values.Three[1]->Type ||
                          values.Three[1]->Type != values.Three[2]->Type))
        return Refused(ColorText::tr("%1 mixes numbers and percentages, which rgb() with commas "
                                     "does not allow.")
                           .arg(Quoted(text_)));
    if (!Alpha(values))
        return Refused(problem_);
    // Halves go up. The components are already within 0 to 255, so the result stays there too, as
    // MakeColor needs: it adds its parts without masking them.
    const auto rounded = [](double value) { return static_cast<int>(std::floor(value + 0.5)); };
    return Result(
        MakeColor(rounded(components[0]), rounded(components[1]), rounded(components[2])));
}

ColorTextResult Reader::Hsl(const Values& values) {
    double hue = 0, saturation = 0, lightness = 0;
    // The chain stops at the first failure, so problem_ describes the leftmost bad value, and
    // notes come in the order of the text.
    if (!Hue(*values.Three[0], values.Legacy, hue) ||
        !Percent(*values.Three[1], values.Legacy, saturation) ||
        !Percent(*values.Three[2], values.Legacy, lightness) || !Alpha(values))
        return Refused(problem_);
    return Result(FromHsl({hue, saturation, lightness}));
}

} // namespace

bool IsCssColorFunction(QStringView name) {
    return NameIs(name, u"rgb") || NameIs(name, u"rgba") || NameIs(name, u"hsl") ||
           NameIs(name, u"hsla");
}

ColorTextResult ReadCssColorFunction(QStringView text, qsizetype open) {
    const QStringView name = text.left(open);
    // The name is compared with its trimmed self, so “rgb (1 2 3)” gets this sentence.
    if (name != name.trimmed())
        return Refused(ColorText::tr("%1 has a blank before its “(”, which CSS does not allow.")
                           .arg(Quoted(text)));
    QList<CssToken> tokens = CssTokens(text.mid(open + 1));
    // Runs before the values are counted, so that a nested function or a foreign character is
    // named itself instead of being reported as a wrong number of values.
    for (const CssToken& token : tokens) {
        if (token.Type == Kind::Function)
            //: calc() is a CSS function; keep its name as it is.
            return Refused(
                ColorText::tr("%1 is not read: Chromik reads no function, such as calc(), "
                              "inside a colour.")
                    .arg(Quoted(token.Text)));
        if (token.Type == Kind::Other)
            return Refused(ColorText::tr("%1 is not part of a colour.").arg(Quoted(token.Text)));
    }
    const auto close = std::find_if(tokens.begin(), tokens.end(), [](const CssToken& token) {
        return token.Type == Kind::Close;
    });
    // The quote starts at the token after the parenthesis. Its place is found by subtracting
    // pointers, which works only while a token's Text is a view into text itself.
    if (close != tokens.end() && close + 1 != tokens.end())
        return Refused(ColorText::tr("%1 follows the closing “)”.")
                           .arg(Quoted(text.mid((close + 1)->Text.data() - text.data()))));
    // Removes the parenthesis, the last token by now; without one, close is the end and nothing is
    // erased. This must come before SplitValues, which counts the tokens and keeps pointers to
    // them.
    tokens.erase(close, tokens.end());
    const std::optional<Values> values = SplitValues(tokens);
    if (!values)
        return Refused(
            ColorText::tr("%1 does not hold three values and an optional alpha, split all by "
                          "commas, or by blanks with the alpha after a slash.")
                .arg(Quoted(text)));
    // Caught here because the Reader would report “none” between commas as a bad number, hue or
    // percentage. The null check covers an absent alpha.
    if (values->Legacy) {
        const auto isNone = [](const CssToken* token) { return token && IsNone(*token); };
        if (std::any_of(std::begin(values->Three), std::end(values->Three), isNone) ||
            isNone(values->Alpha))
            //: "none" is a CSS keyword; keep it as it is.
            return Refused(
                ColorText::tr("“none” is a value only where the values are split by blanks."));
    }
    Reader reader(text);
    // The names with and without the final a are read alike, so rgb() may carry an alpha and
    // rgba() may lack one.
    return NameIs(name, u"hsl") || NameIs(name, u"hsla") ? reader.Hsl(*values)
                                                         : reader.Rgb(*values);
}
