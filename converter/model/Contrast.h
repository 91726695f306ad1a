#pragma once

#include "model/ConverterColor.h"

#include <QString>

#include <array>

// WCAG 2's relative luminance of the colour, from 0 for black to 1 for white: its components
// through the sRGB transfer function, weighted as the eye weighs them.
double RelativeLuminance(TColor color);

// The WCAG 2 contrast ratio of two colours, in either order, as whole hundredths rounded down
// (454 for 4.54:1), from 100 to 2100. Rounded down, so that a ratio shown never passes a level
// that the exact ratio fails.
int ContrastHundredths(TColor first, TColor second);

// The ratio as WCAG writes it: "4.54:1".
QString ContrastRatioText(int hundredths);

// The levels of WCAG 2 for text, each passed from a least ratio on.
enum class ContrastLevel { AaNormal, AaLarge, AaaNormal, AaaLarge };
inline constexpr std::array<ContrastLevel, 4> AllContrastLevels{
    ContrastLevel::AaNormal, ContrastLevel::AaLarge, ContrastLevel::AaaNormal,
    ContrastLevel::AaaLarge};

// The least ratio the level asks for, in hundredths: 450, 300, 700 and 450.
int LeastHundredths(ContrastLevel level);
bool Passes(int hundredths, ContrastLevel level);

// White or black, whichever contrasts more with the colour; white where both do alike.
TColor StrongerOfWhiteAndBlack(TColor color);
