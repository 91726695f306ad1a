/*
 * Measures how well two colours stand apart, by the WCAG 2 formulas. Each colour becomes a
 * relative luminance, two luminances become a ratio, and the ratio becomes whole hundredths, the
 * integer that both the text form and the level check take. No state is kept, so calls may come in
 * any order.
 */
#include "model/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// The sRGB transfer function undone: a component's share of linear light.
double LinearLight(int component) {
    const double c = component / double(MaxComponent);
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Ratio(TColor first, TColor second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // The 0.05 keeps black from dividing by zero: white against black is 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Floating-point noise in the ratio, far below a hundredth: without it 21:1 could show 20.99:1.
constexpr double RoundingNoise = 1e-9;

} // namespace

double RelativeLuminance(TColor color) {
    return 0.2126 * LinearLight(RedOf(color)) + 0.7152 * LinearLight(GreenOf(color)) +
           0.0722 * LinearLight(BlueOf(color));
}

int ContrastHundredths(TColor first, TColor second) {
    return static_cast<int>(std::floor(Ratio(first, second) * 100 + RoundingNoise));
}

QString ContrastRatioText(int hundredths) {
    // The remainder is padded to two digits, so 405 reads 4.05:1 and not 4.5:1.
    return QStringLiteral("%1.%2:1")
        .arg(hundredths / 100)
        .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

int LeastHundredths(ContrastLevel level) {
    switch (level) {
    case ContrastLevel::AaNormal:
        return 450;
    case ContrastLevel::AaLarge:
        return 300;
    case ContrastLevel::AaaNormal:
        return 700;
    case ContrastLevel::AaaLarge:
        return 450;
    }
    return 0;
}

bool Passes(int hundredths, ContrastLevel level) {
    return hundredths >= LeastHundredths(level);
}

TColor StrongerOfWhiteAndBlack(TColor color) {
    return Ratio(color, MaxColor) >= Ratio(color, 0) ? MaxColor : 0;
}
