/*
 * Turns sRGB colours into CIELAB and measures how far apart two such colours look. ToLab goes from
 * gamma-coded components through linear light and XYZ to the Lab axes; Ciede2000 takes two of its
 * results and compares them by lightness, chroma and hue. The functions keep no state, and angles
 * are held in degrees, turned to radians only for the trigonometric calls.
 */
#include "model/Cielab.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Degree = std::numbers::pi / 180;

double LinearLight(int component) {
    const double c = component / double(MaxComponent);
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// CIELAB's cube root, a straight line near black.
double LabCurve(double t) {
    constexpr double Edge = 6.0 / 29;
    // Both branches give 6/29 at the edge, so the curve has no jump there.
    return t > Edge * Edge * Edge ? std::cbrt(t) : t / (3 * Edge * Edge) + 4.0 / 29;
}

// The hue angle in degrees from 0 to 360; 0 for a grey.
double HueDegrees(double b, double a) {
    if (a == 0 && b == 0)
        return 0;
    // atan2 gives -180 to 180; a negative angle is moved up a turn, so -90 becomes 270.
    const double degrees = std::atan2(b, a) / Degree;
    return degrees < 0 ? degrees + 360 : degrees;
}

double Pow7(double x) {
    const double x2 = x * x;
    return x2 * x2 * x2 * x;
}

// How strongly chroma counts against its half-saturated neighbour 25^7.
double ChromaWeight(double chroma) {
    // Goes from 0 for a grey through about 0.71 at chroma 25 towards 1 for vivid colours.
    return std::sqrt(Pow7(chroma) / (Pow7(chroma) + Pow7(25)));
}

} // namespace

Lab ToLab(TColor color) {
    const double r = LinearLight(RedOf(color));
    const double g = LinearLight(GreenOf(color));
    const double b = LinearLight(BlueOf(color));
    // sRGB to XYZ; the white point is the sum of each row, so greys have a* = b* = 0.
    const double x = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b;
    const double fx = LabCurve(x / (0.4124564 + 0.3575761 + 0.1804375));
    const double fy = LabCurve(y / (0.2126729 + 0.7151522 + 0.0721750));
    const double fz = LabCurve(z / (0.0193339 + 0.1191920 + 0.9503041));
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// The steps of Sharma, Wu and Dalal, "The CIEDE2000 Color-Difference Formula: Implementation
// Notes" (2005).
double Ciede2000(const Lab& first, const Lab& second) {
    const double meanChroma = (std::hypot(first.A, first.B) + std::hypot(second.A, second.B)) / 2;
    // Stretches a* by half for greys and hardly at all for vivid colours; b* stays as it is.
    const double g = 0.5 * (1 - ChromaWeight(meanChroma));
    const double a1 = (1 + g) * first.A;
    const double a2 = (1 + g) * second.A;
    const double c1 = std::hypot(a1, first.B);
    const double c2 = std::hypot(a2, second.B);
    const double h1 = HueDegrees(first.B, a1);
    const double h2 = HueDegrees(second.B, a2);

    const double deltaL = second.L - first.L;
    const double deltaC = c2 - c1;
    double deltaHue = 0;
    // A grey has no hue, so the difference stays 0. Otherwise it is taken the short way round:
    // from 350 to 10 is -340, which becomes 20.
    if (c1 * c2 != 0) {
        deltaHue = h2 - h1;
        if (deltaHue > 180)
            deltaHue -= 360;
        else if (deltaHue < -180)
            deltaHue += 360;
    }
    // A length rather than an angle, so that it can be weighed against the chroma difference.
    const double deltaH = 2 * std::sqrt(c1 * c2) * std::sin(deltaHue / 2 * Degree);

    const double meanL = (first.L + second.L) / 2;
    const double meanC = (c1 + c2) / 2;
    // With a grey, whose hue is 0, the sum is already the other colour's hue. Hues 350 and 20 lie
    // more than 180 apart and give (370 - 360) / 2 = 5, not 185.
    double meanHue = h1 + h2;
    if (c1 * c2 != 0) {
        if (std::abs(h1 - h2) <= 180)
            meanHue = (h1 + h2) / 2;
        else
            meanHue = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t =
        1 - 0.17 * std::cos((meanHue - 30) * Degree) + 0.24 * std::cos(2 * meanHue * Degree) +
        0.32 * std::cos((3 * meanHue + 6) * Degree) - 0.20 * std::cos((4 * meanHue - 63) * Degree);
    const double rotation = 30 * std::exp(-std::pow((meanHue - 275) / 25, 2));
    // Matters only for hues around 275, the blues, where chroma and hue differences act on each
    // other.
    const double rt = -std::sin(2 * rotation * Degree) * 2 * ChromaWeight(meanC);
    const double lightnessOff = (meanL - 50) * (meanL - 50);
    const double sl = 1 + 0.015 * lightnessOff / std::sqrt(20 + lightnessOff);
    const double sc = 1 + 0.045 * meanC;
    const double sh = 1 + 0.015 * meanC * t;

    const double l = deltaL / sl;
    const double c = deltaC / sc;
    const double h = deltaH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}
