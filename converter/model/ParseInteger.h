#pragma once

#include <QStringView>

#include <cstdint>

// The converter's integer text rule: leading blanks, an optional sign before decimal digits, or
// a "$", "x", "X" or "0x" prefix before hexadecimal digits read as a signed 32-bit value.
// Anything else, including a trailing blank or an out-of-range value, gives 0.
std::int32_t ParseInteger(QStringView text) noexcept;
