/*
 * Builds a colour from three fractions, giving up at the first one that is out of range.
 */
#include "model/UnitRgb.h"

#include <cmath>

std::optional<TColor> ColorFromUnitRgb(double red, double green, double blue) {
    int components[3] = {};
    const double fractions[3] = {red, green, blue};
    for (int i = 0; i < 3; ++i) {
        // Written so that NaN fails the test as well.
        if (!(fractions[i] >= 0 && fractions[i] <= 1))
            return std::nullopt;
        // Adding a half before the floor rounds half up: 0.5 becomes 127.5, then 128.
        components[i] = static_cast<int>(std::floor(fractions[i] * MaxComponent + 0.5));
    }
    return MakeColor(components[0], components[1], components[2]);
}
