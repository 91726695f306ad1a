#pragma once

#include <cstdint>

// Both programs keep a colour as the original's TColor does, 0x00BBGGRR: red in the low byte.
// These read its parts; a top byte that is not zero is ignored.
constexpr std::uint8_t RedOf(std::uint32_t c) {
    return c & 0xFF;
}
constexpr std::uint8_t GreenOf(std::uint32_t c) {
    return (c >> 8) & 0xFF;
}
constexpr std::uint8_t BlueOf(std::uint32_t c) {
    return (c >> 16) & 0xFF;
}
