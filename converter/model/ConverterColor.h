#pragma once

#include <cstdint>

// A colour as 0x00BBGGRR: red in the low byte. The converter keeps it within the low 24 bits.
using TColor = std::int32_t;

inline constexpr TColor MaxColor = 0xFFFFFF;
inline constexpr int MaxComponent = 255;

constexpr int RedOf(TColor c) {
    return c & 0xFF;
}
constexpr int GreenOf(TColor c) {
    return (c >> 8) & 0xFF;
}
constexpr int BlueOf(TColor c) {
    return (c >> 16) & 0xFF;
}
constexpr TColor MakeColor(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}
