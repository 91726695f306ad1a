/*
 * Converts colours to CSS hue, saturation and lightness and back. ToHsl and FromHsl calculate in
 * fractions from 0 to 1, and RoundedHsl rounds what ToHsl gives.
 */
#include "model/Hsl.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double FullCircle = 360;

int RoundedComponent(double fraction) {
    return static_cast<int>(std::floor(std::clamp(fraction, 0.0, 1.0) * MaxComponent + 0.5));
}

} // namespace

Hsl ToHsl(TColor color) {
    const double r = RedOf(color) / double(MaxComponent);
    const double g = GreenOf(color) / double(MaxComponent);
    const double b = BlueOf(color) / double(MaxComponent);
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double chroma = max - min;
    const double lightness = (max + min) / 2;
    // Leaving here for greys also avoids dividing by zero, both by the chroma and, for black and
    // white, in the saturation.
    if (chroma == 0)
        return {0, 0, lightness * 100};

    double sector = 0;
    // The hue circle has six sectors of 60 degrees. Where blue exceeds green the quotient is
    // negative, and adding 6 wraps it: -0.5 becomes 5.5, a hue of 330.
    if (max == r)
        sector = std::fmod((g - b) / chroma + 6, 6);
    else if (max == g)
        sector = (b - r) / chroma + 2;
    else
        sector = (r - g) / chroma + 4;
    const double saturation = chroma / (1 - std::abs(2 * lightness - 1));
    return {sector * 60, saturation * 100, lightness * 100};
}

// The CSS Color 4 conversion: each component is the lightness moved by up to half the chroma
// along a piecewise linear curve of the hue.
TColor FromHsl(Hsl hsl) {
    // A hue outside the range is clamped, not wrapped, so 370 becomes 360 and then 0.
    const double hue = std::fmod(std::clamp(hsl.Hue, 0.0, FullCircle), FullCircle);
    const double saturation = std::clamp(hsl.Saturation, 0.0, 100.0) / 100;
    const double lightness = std::clamp(hsl.Lightness, 0.0, 100.0) / 100;
    const double spread = saturation * std::min(lightness, 1 - lightness);
    // The offsets 0, 8 and 4 give red, green and blue. For hue 0, saturation 100 and lightness 50
    // the spread is 0.5; k is 0, 8 and 4, and the components are 1, 0 and 0.
    const auto component = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12);
        return lightness - spread * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return MakeColor(RoundedComponent(component(0)), RoundedComponent(component(8)),
                     RoundedComponent(component(4)));
}

WholeHsl RoundedHsl(TColor color) {
    const Hsl hsl = ToHsl(color);
    const auto whole = [](double value) { return static_cast<int>(std::floor(value + 0.5)); };
    return {whole(hsl.Hue) % int(FullCircle), whole(hsl.Saturation), whole(hsl.Lightness)};
}
