#include "access/ColorNames.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

struct NamedColor {
    const char16_t* Name;
    int Red, Green, Blue;
};

constexpr std::array<NamedColor, 26> Names{{
    {u"bílá", 255, 255, 255},
    {u"černá", 0, 0, 0},
    {u"šedá", 128, 128, 128},
    {u"světle šedá", 200, 200, 200},
    {u"tmavě šedá", 70, 70, 70},
    {u"červená", 255, 0, 0},
    {u"tmavě červená", 128, 0, 0},
    {u"lososová", 250, 128, 114},
    {u"růžová", 255, 150, 200},
    {u"oranžová", 255, 140, 0},
    {u"žlutá", 255, 255, 0},
    {u"broskvová", 255, 218, 185},
    {u"béžová", 225, 198, 153},
    {u"okrová", 204, 153, 51},
    {u"hnědá", 139, 69, 19},
    {u"olivová", 128, 128, 0},
    {u"světle zelená", 144, 238, 144},
    {u"zelená", 0, 220, 0},
    {u"tmavě zelená", 0, 130, 0},
    {u"tyrkysová", 64, 224, 208},
    {u"azurová", 128, 255, 255},
    {u"světle modrá", 80, 160, 255},
    {u"modrá", 0, 0, 255},
    {u"tmavě modrá", 0, 0, 128},
    {u"fialová", 128, 0, 128},
    {u"levandulová", 190, 170, 255},
}};

struct Lab {
    double L, A, B;
};

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double LabCurve(double t) {
    constexpr double Epsilon = 216.0 / 24389.0, Kappa = 24389.0 / 27.0;
    return t > Epsilon ? std::cbrt(t) : (Kappa * t + 16) / 116;
}

// sRGB with the D65 white point.
Lab ToLab(int red, int green, int blue) {
    const double r = Linear(red), g = Linear(green), b = Linear(blue);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const double fx = LabCurve(x), fy = LabCurve(y), fz = LabCurve(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

} // namespace

QString ColorName(TColor color) {
    const Lab lab = ToLab(RedOf(color), GreenOf(color), BlueOf(color));
    const NamedColor* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (const NamedColor& named : Names) {
        const Lab other = ToLab(named.Red, named.Green, named.Blue);
        const double distance = std::pow(lab.L - other.L, 2) + std::pow(lab.A - other.A, 2) +
                                std::pow(lab.B - other.B, 2);
        if (distance < best) {
            best = distance;
            nearest = &named;
        }
    }
    return QString::fromUtf16(nearest->Name);
}
