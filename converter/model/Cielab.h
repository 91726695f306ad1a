#pragma once

#include "model/ConverterColor.h"

// A colour in CIELAB: lightness from 0 to 100, a* from green to red, b* from blue to yellow.
struct Lab {
    double L = 0;
    double A = 0;
    double B = 0;
};

// The sRGB colour in CIELAB, under the D65 white of sRGB.
Lab ToLab(TColor color);

// How different two colours look, by CIEDE2000 (with kL = kC = kH = 1): about 1 is the least
// difference an eye tells side by side.
double Ciede2000(const Lab& first, const Lab& second);
