#pragma once

#include "colorparts/ColorParts.h"

#include <cstdint>

// A colour as 0x00BBGGRR: red in the low byte. Settings may store values with a non-zero top
// byte; only the low 24 bits are ever painted.
using TColor = std::uint32_t;

inline constexpr TColor BackgroundColor = 0xC08000;
inline constexpr TColor White = 0xFFFFFF;
inline constexpr TColor Black = 0x000000;
// What reading a pixel outside the bitmap gives: a "grey" that is not white, so it never fills.
inline constexpr TColor UnreadablePixel = 0xFFFFFFFF;

// Outlines are black or grey; white is the exception that is always fillable.
constexpr bool IsFillable(TColor c) {
    return RedOf(c) != GreenOf(c) || RedOf(c) != BlueOf(c) || c == White;
}
