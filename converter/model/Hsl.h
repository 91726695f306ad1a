#pragma once

#include "model/ConverterColor.h"

// A colour as CSS describes it in hsl(): hue in degrees from 0 to 360 (360 is 0 again),
// saturation and lightness in percent from 0 to 100.
struct Hsl {
    double Hue = 0;
    double Saturation = 0;
    double Lightness = 0;
};

// The exact hue, saturation and lightness of the colour; a grey has hue and saturation 0.
Hsl ToHsl(TColor color);

// The nearest colour, each component rounded half up. Values outside their ranges are clamped.
TColor FromHsl(Hsl hsl);

// The colour's hsl() values rounded to whole numbers, as CSS writes them: a hue that rounds to
// 360 is written 0.
struct WholeHsl {
    int Hue = 0;
    int Saturation = 0;
    int Lightness = 0;
};
WholeHsl RoundedHsl(TColor color);
