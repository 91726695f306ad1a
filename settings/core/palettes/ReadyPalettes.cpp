#include "palettes/ReadyPalettes.h"

#include "palette/DefaultPalette.h"

namespace {

constexpr TColor Rgb(int red, int green, int blue) {
    return TColor(blue) << 16 | TColor(green) << 8 | TColor(red);
}

} // namespace

std::vector<TColor> BuiltInColors() {
    return DefaultPalette();
}

std::vector<TColor> ColorBlindSafeColors() {
    return {
        Rgb(255, 255, 255), Rgb(1, 0, 23),      // white, near black
        Rgb(240, 228, 66),  Rgb(230, 159, 0),   // yellow, orange
        Rgb(213, 94, 0),    Rgb(204, 121, 167), // vermillion, reddish purple
        Rgb(86, 180, 233),  Rgb(0, 114, 178),   // sky blue, blue
        Rgb(0, 158, 115),   Rgb(0, 79, 58),     // bluish green, dark green
        Rgb(170, 218, 244), Rgb(128, 56, 0),    // light sky blue, brown
    };
}
