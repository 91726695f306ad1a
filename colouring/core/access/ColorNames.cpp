/*
 * Names a colour by comparing it with a fixed table in CIE L*a*b* space, where distance follows
 * perceived difference more closely than it does in RGB. The colour and each table entry go
 * through the same conversion: sRGB channels to linear light, then to XYZ relative to the white
 * point, then to L*a*b*. The entry at the smallest distance supplies the text, which is translated
 * only at the return.
 */
#include "access/ColorNames.h"

#include <QCoreApplication>

#include <array>
#include <cmath>
#include <limits>

namespace {

struct NamedColor {
    const char* Name;
    int Red, Green, Blue;
};

// QT_TRANSLATE_NOOP only marks the text for extraction; its context must match the one passed to
// translate(), or no translation is found. Change the 26 along with the entries: a surplus entry
// does not compile, and a missing one becomes black with a null name.
constexpr std::array<NamedColor, 26> Names{{
    {QT_TRANSLATE_NOOP("ColorNames", "bílá"), 255, 255, 255},
    {QT_TRANSLATE_NOOP("ColorNames", "černá"), 0, 0, 0},
    {QT_TRANSLATE_NOOP("ColorNames", "šedá"), 128, 128, 128},
    {QT_TRANSLATE_NOOP("ColorNames", "světle šedá"), 200, 200, 200},
    {QT_TRANSLATE_NOOP("ColorNames", "tmavě šedá"), 70, 70, 70},
    {QT_TRANSLATE_NOOP("ColorNames", "červená"), 255, 0, 0},
    {QT_TRANSLATE_NOOP("ColorNames", "tmavě červená"), 128, 0, 0},
    {QT_TRANSLATE_NOOP("ColorNames", "lososová"), 250, 128, 114},
    {QT_TRANSLATE_NOOP("ColorNames", "růžová"), 255, 150, 200},
    {QT_TRANSLATE_NOOP("ColorNames", "oranžová"), 255, 140, 0},
    {QT_TRANSLATE_NOOP("ColorNames", "žlutá"), 255, 255, 0},
    {QT_TRANSLATE_NOOP("ColorNames", "broskvová"), 255, 218, 185},
    {QT_TRANSLATE_NOOP("ColorNames", "béžová"), 225, 198, 153},
    {QT_TRANSLATE_NOOP("ColorNames", "okrová"), 204, 153, 51},
    {QT_TRANSLATE_NOOP("ColorNames", "hnědá"), 139, 69, 19},
    {QT_TRANSLATE_NOOP("ColorNames", "olivová"), 128, 128, 0},
    {QT_TRANSLATE_NOOP("ColorNames", "světle zelená"), 144, 238, 144},
    {QT_TRANSLATE_NOOP("ColorNames", "zelená"), 0, 220, 0},
    {QT_TRANSLATE_NOOP("ColorNames", "tmavě zelená"), 0, 130, 0},
    {QT_TRANSLATE_NOOP("ColorNames", "tyrkysová"), 64, 224, 208},
    {QT_TRANSLATE_NOOP("ColorNames", "azurová"), 128, 255, 255},
    {QT_TRANSLATE_NOOP("ColorNames", "světle modrá"), 80, 160, 255},
    {QT_TRANSLATE_NOOP("ColorNames", "modrá"), 0, 0, 255},
    {QT_TRANSLATE_NOOP("ColorNames", "tmavě modrá"), 0, 0, 128},
    {QT_TRANSLATE_NOOP("ColorNames", "fialová"), 128, 0, 128},
    {QT_TRANSLATE_NOOP("ColorNames", "levandulová"), 190, 170, 255},
}};

struct Lab {
    double L, A, B;
};

// Undoes the sRGB gamma of a channel from 0 to 255: 0 gives 0, 255 gives 1 and 128 about 0.216.
double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// A cube root, replaced near zero by a straight line because the root is too steep there. The two
// parts meet at Epsilon, where both give 6/29.
double LabCurve(double t) {
    constexpr double Epsilon = 216.0 / 24389.0, Kappa = 24389.0 / 27.0;
    return t > Epsilon ? std::cbrt(t) : (Kappa * t + 16) / 116;
}

// sRGB with the D65 white point.
Lab ToLab(int red, int green, int blue) {
    const double r = Linear(red), g = Linear(green), b = Linear(blue);
    // Dividing X and Z by those of the white point brings white to about 1, 1, 1, hence L 100 with
    // A and B near 0.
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
        // The squared distance orders the entries just as the distance would, so no root is taken.
        const double distance = std::pow(lab.L - other.L, 2) + std::pow(lab.A - other.A, 2) +
                                std::pow(lab.B - other.B, 2);
        // On a tie the earlier entry stays. The infinite start lets the first entry win, so
        // nearest is set before it is used.
        if (distance < best) {
            best = distance;
            nearest = &named;
        }
    }
    return QCoreApplication::translate("ColorNames", nearest->Name);
}
