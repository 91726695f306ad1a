/*
 * Holds the text rules of the converter's fields: what remains of typed text, and how a settled
 * colour is written in each field.
 */
#include "model/Fields.h"

#include <algorithm>

namespace {

QString SixHexDigits(int value) {
    return QStringLiteral("%1").arg(value, 6, 16, QLatin1Char('0')).toUpper();
}

} // namespace

int MaxLength(Field field) {
    // The limits stand in the order of Field's enumerators, whose values index them, so the two
    // must change together.
    constexpr std::array<int, AllFields.size()> limits{6, 6, 8, 3, 3, 3};
    return limits[static_cast<std::size_t>(field)];
}

QString UpperCaseLetters(QString text) {
    std::transform(text.begin(), text.end(), text.begin(), [](QChar c) { return c.toUpper(); });
    return text;
}

QString EnteredText(Field field, const QString& typed) {
    return UpperCaseLetters(typed.left(MaxLength(field)));
}

QString ColorForm(Field field, TColor color) {
    switch (field) {
    case Field::Edit1:
        // Red goes into the highest byte, so 255, 128, 0 reads FF8000; Edit2 writes the TColor
        // value itself, 0080FF.
        return SixHexDigits(RedOf(color) * 65536 + GreenOf(color) * 256 + BlueOf(color));
    case Field::Edit2:
        return SixHexDigits(color);
    case Field::Edit3:
        return QString::number(color);
    case Field::RE:
        return QString::number(RedOf(color));
    case Field::GE:
        return QString::number(GreenOf(color));
    case Field::BE:
        break;
    }
    return QString::number(BlueOf(color));
}
