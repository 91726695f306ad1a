/*
 * Reads an integer by picking the base from the sign or prefix and then checking each digit
 * against a limit. Failure gives 0, so a caller cannot tell it from a written zero.
 */
#include "model/ParseInteger.h"

#include <limits>
#include <optional>

namespace {

std::optional<int> DigitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    // Starting at base makes a character that is no digit fail the same test as a digit too large,
    // such as "A" in base 10.
    int value = base;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    if (value >= base)
        return std::nullopt;
    return value;
}

// Reads one or more digits up to the end of the text; nullopt when a character is no digit or
// the magnitude exceeds limit.
std::optional<std::uint64_t> ReadDigits(QStringView digits, int base, std::uint64_t limit) {
    if (digits.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const QChar c : digits) {
        const std::optional<int> digit = DigitValue(c, base);
        if (!digit)
            return std::nullopt;
        // The limit is tested after each digit, so value is below 2^32 before the multiplication
        // and cannot overflow 64 bits, however long the text is.
        value = value * base + *digit;
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

std::int32_t Hexadecimal(QStringView digits) {
    const auto value = ReadDigits(digits, 16, std::numeric_limits<std::uint32_t>::max());
    // The 32 bits are reinterpreted as signed: FFFFFFFF gives -1.
    return value ? static_cast<std::int32_t>(static_cast<std::uint32_t>(*value)) : 0;
}

std::int32_t Decimal(QStringView digits, bool negative) {
    // A negative number may be one larger in magnitude: -2147483648 is accepted, while 2147483648
    // gives 0. The sign is applied in 64 bits, where that magnitude fits.
    const std::uint64_t limit = std::uint64_t{std::numeric_limits<std::int32_t>::max()} + negative;
    const auto value = ReadDigits(digits, 10, limit);
    if (!value)
        return 0;
    const auto signedValue = static_cast<std::int64_t>(*value);
    return static_cast<std::int32_t>(negative ? -signedValue : signedValue);
}

} // namespace

std::int32_t ParseInteger(QStringView text) noexcept {
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    const QStringView rest = text.mid(start);
    if (rest.isEmpty())
        return 0;
    const QChar first = rest[0];
    // A sign leads to decimal digits only, so "-$10" gives 0.
    if (first == u'-' || first == u'+')
        return Decimal(rest.mid(1), first == u'-');
    if (first == u'$' || first == u'x' || first == u'X')
        return Hexadecimal(rest.mid(1));
    // A leading zero without an x stays decimal: "012" is 12.
    if (first == u'0' && rest.size() > 1 && (rest[1] == u'x' || rest[1] == u'X'))
        return Hexadecimal(rest.mid(2));
    return Decimal(rest, false);
}
