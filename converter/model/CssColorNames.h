#pragma once

#include "model/ConverterColor.h"

#include <QStringView>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The colour that CSS names so ("DodgerBlue", "rebeccapurple"), in any letter case.
std::optional<TColor> CssColorNamed(QStringView name);

// A named colour of CSS Color 4.
struct CssNamedColor {
    std::string_view Name; // in lower case
    std::uint32_t Rgb;     // 0xRRGGBB, as CSS writes it
    constexpr TColor Color() const {
        return MakeColor(int(Rgb >> 16), int((Rgb >> 8) & 0xFF), int(Rgb & 0xFF));
    }
};

// All of them in name order; a colour with two names (aqua and cyan, gray and grey) is listed
// under each.
std::span<const CssNamedColor> CssNamedColors();
