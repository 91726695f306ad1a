#pragma once

#include "colorparts/ColorParts.h"

#include <cstdint>

// A colour as 0x00BBGGRR: red in the low byte. The converter keeps it within the low 24 bits.
// Signed, unlike the colouring program's, so that a number typed as negative is clamped into range.
using TColor = std::int32_t;

inline constexpr TColor MaxColor = 0xFFFFFF;
inline constexpr int MaxComponent = 255;

constexpr TColor MakeColor(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}
