/*
 * Reads a text as a colour, or says in a translated sentence why it is none. ParseColorText trims
 * the text and picks one reader by its form; once picked, that reader's answer is final, so a
 * problem always speaks of the form the text began. The readers for hex, index and developer
 * functions are here, while CSS functions and names are looked up elsewhere. Results are built by
 * Taken and Refused, and the helpers pass views into the caller's text, which must stay alive
 * during the call.
 */
#include "model/ColorText.h"

#include "model/CssColorFunction.h"
#include "model/CssColorNames.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <cmath>

namespace {

// Longer than any colour written by hand with generous blanks; a longer text is not read at all.
constexpr qsizetype LongestColorText = 100;
// How much of a text a problem quotes.
constexpr qsizetype LongestQuote = 32;

ColorTextResult Taken(TColor color) {
    return {color, {}, {}};
}

ColorTextResult Refused(const QString& problem) {
    return {std::nullopt, problem, {}};
}

// Takes ASCII digits only. QChar::isDigit would also accept digits of other scripts, which
// subtracting u'0' would turn into wrong values.
bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// -1 marks a character that is no hex digit; AllHexDigits relies on it.
int HexDigitValue(QChar c) {
    if (IsDigit(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// True for an empty text as well, so callers have to deal with the length themselves.
bool AllHexDigits(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return HexDigitValue(c) >= 0; });
}

// The value of one to eight hex digits, or nothing for any other text.
std::optional<std::uint32_t> HexValue(QStringView digits) {
    // Eight digits fill the 32 bits exactly, so the sum below cannot overflow.
    if (digits.isEmpty() || digits.size() > 8 || !AllHexDigits(digits))
        return std::nullopt;
    std::uint32_t value = 0;
    for (const QChar c : digits)
        value = value * 16 + std::uint32_t(HexDigitValue(c));
    return value;
}

// #RGB, #RGBA, #RRGGBB or #RRGGBBAA, red first.
ColorTextResult ReadHash(QStringView text) {
    const QStringView digits = text.mid(1);
    if (!AllHexDigits(digits))
        return Refused(QCoreApplication::translate("ColorText",
                                                   "%1 is not a hex colour: after # come only the "
                                                   "digits 0 to 9 and A to F.")
                           .arg(Quoted(text)));
    // HexValue gives nothing for no digits or more than eight. The 0 put in its place is never
    // used, as those lengths end in the default case.
    const std::uint32_t value = HexValue(digits).value_or(0);
    std::uint32_t rgb = 0;
    switch (digits.size()) {
    case 3:
    case 4: {
        // A fourth digit is alpha and is shifted out. Multiplying by 0x11 in each place doubles a
        // digit: F80 becomes FF0000 + 8800 + 00, which is FF8800.
        const std::uint32_t v = digits.size() == 4 ? value >> 4 : value;
        rgb = ((v >> 8) & 0xF) * 0x110000 + ((v >> 4) & 0xF) * 0x1100 + (v & 0xF) * 0x11;
        break;
    }
    case 6:
        rgb = value;
        break;
    case 8:
        // The last two digits are alpha and are dropped: 11223380 leaves 112233.
        rgb = value >> 8;
        break;
    default:
        return Refused(QCoreApplication::translate("ColorText",
                                                   "%1 is not a hex colour: it takes 3, 4, 6 or 8 "
                                                   "digits, this one has %2.")
                           .arg(Quoted(text), QString::number(digits.size())));
    }
    // rgb holds red in the high byte, the reverse of a TColor, so it is taken apart and rebuilt
    // rather than cast.
    return Taken(MakeColor(int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)));
}

// 0x00BBGGRR or $00BBGGRR: the colour value itself, red in the low byte.
ColorTextResult ReadColorRef(QStringView text, QStringView digits) {
    // Missing leading digits count as zeros, so 0xFF is FF in the low byte, a pure red.
    const std::optional<std::uint32_t> value = HexValue(digits);
    if (!value)
        return Refused(QCoreApplication::translate("ColorText",
                                                   "%1 is not a COLORREF: it takes one to eight "
                                                   "hex digits, 00BBGGRR.")
                           .arg(Quoted(text)));
    // Compared unsigned, so that a value such as FFFFFFFF counts as too large and not as negative.
    if (*value > std::uint32_t(MaxColor))
        return Refused(QCoreApplication::translate(
                           "ColorText", "%1 is not a colour: the top byte of 00BBGGRR must be 00.")
                           .arg(Quoted(text)));
    return Taken(TColor(*value));
}

// Expects digits to hold nothing but 0 to 9, which ParseColorText has checked with AllDigits.
ColorTextResult ReadIndex(QStringView digits) {
    qint64 value = 0;
    for (const QChar c : digits)
        value = std::min<qint64>(value * 10 + (c.unicode() - u'0'), qint64(MaxColor) + 1);
    if (value > MaxColor)
        return Refused(
            QCoreApplication::translate("ColorText", "%1 is past the last colour index, %2.")
                .arg(Quoted(digits), QString::number(MaxColor)));
    return Taken(TColor(value));
}

// A number as CSS writes it: digits with an optional fraction, an optional sign, and an optional
// unit after it.
struct Number {
    double Value = 0;
    QStringView Unit;
};

// Reads the longest number at the start and hands back the rest as the unit, whatever it is, for
// the caller to judge: "50%" gives 50 and "%", "12abc" gives 12 and "abc". Exponents are not read,
// so "1e3" gives 1 and "e3".
std::optional<Number> ReadNumber(QStringView text) {
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    bool digits = false;
    while (i < text.size() && IsDigit(text[i]))
        ++i, digits = true;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i, digits = true;
    }
    // A sign or a point alone is no number; ".5" is one.
    if (!digits)
        return std::nullopt;
    bool ok = false;
    const double value = text.left(i).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return Number{value, text.mid(i)};
}

// The arguments between the parentheses: three values split at commas or blanks, and an alpha
// after a fourth comma or a slash.
struct Arguments {
    QList<QStringView> Values;
    QStringView Alpha;
};

// Several blanks in a row count as one split and give no empty parts.
QList<QStringView> SplitAtBlanks(QStringView text) {
    QList<QStringView> parts;
    qsizetype start = -1;
    // Runs one step past the last character and treats the end as a blank, so that the last part
    // is closed too.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool blank = i == text.size() || text[i].isSpace();
        if (blank && start >= 0)
            parts << text.mid(start, i - start);
        if (blank)
            start = -1;
        else if (start < 0)
            start = i;
    }
    return parts;
}

std::optional<Arguments> SplitArguments(QStringView inside) {
    Arguments arguments;
    const qsizetype slash = inside.indexOf(u'/');
    if (slash >= 0) {
        arguments.Alpha = inside.mid(slash + 1).trimmed();
        // An empty Alpha stands for none given, so a slash with nothing after it has to be refused
        // here.
        if (arguments.Alpha.isEmpty())
            return std::nullopt;
        inside = inside.left(slash);
    }
    // One comma makes commas the only split. "1 2, 3, 4" then has "1 2" as its first value, which
    // ReadComponent refuses because " 2" is left over as a unit.
    if (inside.contains(u',')) {
        for (const QStringView part : inside.split(u','))
            arguments.Values << part.trimmed();
    } else {
        arguments.Values = SplitAtBlanks(inside);
    }
    // A fourth value is the alpha only when no slash gave one; "1 2 3 4 / 5" keeps four values and
    // fails the count below.
    if (arguments.Values.size() == 4 && slash < 0)
        arguments.Alpha = arguments.Values.takeLast();
    if (arguments.Values.size() != 3 ||
        std::any_of(arguments.Values.begin(), arguments.Values.end(),
                    [](QStringView value) { return value.isEmpty(); }))
        return std::nullopt;
    return arguments;
}

// Alpha is ignored, but must be a number.
bool IsAlpha(QStringView alpha) {
    // An empty text gives no number here, but passes below as no alpha written.
    const std::optional<Number> number = ReadNumber(alpha);
    return alpha.isEmpty() ||
           (number && (number->Unit.isEmpty() || number->Unit == u"%") && number->Value >= 0);
}

// A red, green or blue value: 0 to 255, or 0% to 100% of it; fractions round half up.
std::optional<int> ReadComponent(QStringView text, QString& problem) {
    const std::optional<Number> number = ReadNumber(text);
    const bool percent = number && number->Unit == u"%";
    if (!number || (!percent && !number->Unit.isEmpty())) {
        problem = QCoreApplication::translate("ColorText", "%1 is not a number.").arg(Quoted(text));
        return std::nullopt;
    }
    const double value = percent ? number->Value * MaxComponent / 100 : number->Value;
    // Checked before rounding, so 255.4 is refused although it would round to 255.
    if (value < 0 || value > MaxComponent) {
        problem = QCoreApplication::translate("ColorText",
                                              "%1 is out of range: red, green and blue go from 0 "
                                              "to 255, or 0% to 100%.")
                      .arg(Quoted(text));
        return std::nullopt;
    }
    // 50% is 127.5 and becomes 128.
    return int(std::floor(value + 0.5));
}

// Relies on SplitArguments having left exactly three values. The first bad one ends the reading,
// and its problem, set by ReadComponent, becomes the answer.
ColorTextResult ReadComponents(const Arguments& arguments) {
    int components[3] = {};
    QString problem;
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> component = ReadComponent(arguments.Values[i], problem);
        if (!component)
            return Refused(problem);
        components[i] = *component;
    }
    return Taken(MakeColor(components[0], components[1], components[2]));
}

// QColor(values) and RGB(values), the Qt and Win32 forms, by the rules they had before CSS's.
ColorTextResult ReadDeveloperFunction(QStringView text, qsizetype open) {
    if (!text.endsWith(u')'))
        return Refused(QCoreApplication::translate("ColorText", "%1 does not end with \")\".")
                           .arg(Quoted(text)));
    // Takes what lies between the parentheses. The text ends with ")", which comes after open, so
    // there is at least that one character for chopped to drop.
    const std::optional<Arguments> arguments = SplitArguments(text.mid(open + 1).chopped(1));
    if (!arguments)
        return Refused(QCoreApplication::translate("ColorText",
                                                   "%1 does not hold three values, split by "
                                                   "commas or blanks, and an optional alpha.")
                           .arg(Quoted(text)));
    if (!IsAlpha(arguments->Alpha))
        return Refused(QCoreApplication::translate("ColorText", "%1 is not an alpha value.")
                           .arg(Quoted(arguments->Alpha)));
    return ReadComponents(*arguments);
}

// CSS's colour functions in any letter case; QColor in any letter case and RGB in capitals, as
// programs write them, keep their own rules.
ColorTextResult ReadFunction(QStringView text, qsizetype open) {
    // Trimmed, so that blanks between the name and the parenthesis do no harm.
    const QStringView name = text.left(open).trimmed();
    // Has to come before the CSS test: that one ignores letter case and would take RGB for rgb.
    if (name.compare(u"qcolor", Qt::CaseInsensitive) == 0 || name == u"RGB")
        return ReadDeveloperFunction(text, open);
    if (IsCssColorFunction(name))
        return ReadCssColorFunction(text, open);
    return Refused(QCoreApplication::translate("ColorText",
                                               "%1 is not a colour function: rgb(), rgba(), "
                                               "hsl(), hsla(), QColor() or RGB().")
                       .arg(Quoted(name)));
}

// True for an empty text too, but ParseColorText has turned that away before asking.
bool AllDigits(QStringView text) {
    return std::all_of(text.begin(), text.end(), IsDigit);
}

} // namespace

QString Quoted(QStringView text) {
    // A text of 40 characters shows its first 32 and an ellipsis, which keeps the problem sentence
    // short.
    const QString shown = text.size() > LongestQuote
                              ? text.left(LongestQuote).toString() + QChar(0x2026)
                              : text.toString();
    return QChar(0x201C) + shown + QChar(0x201D);
}

// The steps go from forms with a clear mark (#, 0x, $) through plain digits and a parenthesis to
// names. A bare number is thus a decimal colour index; hex digits need one of the marks.
ColorTextResult ParseColorText(QStringView text) {
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return Refused(
            QCoreApplication::translate("ColorText", "There is no text to read as a colour."));
    if (trimmed.size() > LongestColorText)
        return Refused(QCoreApplication::translate(
                           "ColorText", "A text of %1 characters is too long to be a colour.")
                           .arg(trimmed.size()));
    if (trimmed.startsWith(u'#'))
        return ReadHash(trimmed);
    if (trimmed.startsWith(u"0x", Qt::CaseInsensitive))
        return ReadColorRef(trimmed, trimmed.mid(2));
    if (trimmed.startsWith(u'$'))
        return ReadColorRef(trimmed, trimmed.mid(1));
    if (AllDigits(trimmed))
        return ReadIndex(trimmed);
    if (const qsizetype open = trimmed.indexOf(u'('); open >= 0)
        return ReadFunction(trimmed, open);
    if (const std::optional<TColor> named = CssColorNamed(trimmed))
        return Taken(*named);
    // This keyword and the next are valid CSS but stand for no fixed colour, so each gets a reason
    // of its own instead of the general refusal at the end.
    if (trimmed.compare(u"transparent", Qt::CaseInsensitive) == 0)
        //: "transparent" is a CSS keyword; keep it as it is.
        return Refused(QCoreApplication::translate(
                           "ColorText", "%1 has no colour of its own: it shows what lies behind.")
                           .arg(Quoted(trimmed)));
    if (trimmed.compare(u"currentcolor", Qt::CaseInsensitive) == 0)
        //: "currentcolor" is a CSS keyword; keep it as it is.
        return Refused(QCoreApplication::translate("ColorText",
                                                   "%1 is the colour of the text around it, "
                                                   "which a pasted text does not have.")
                           .arg(Quoted(trimmed)));
    return Refused(
        QCoreApplication::translate(
            "ColorText", "%1 is not a colour: neither a colour form nor a CSS colour name.")
            .arg(Quoted(trimmed)));
}
