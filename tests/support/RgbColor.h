#pragma once

#include "model/ConverterColor.h"

#include <cstdint>

// The converter's colour written as CSS and HTML write it, 0xRRGGBB.
inline TColor Rgb(std::uint32_t rgb) {
    return MakeColor(int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}
