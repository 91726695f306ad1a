#pragma once

#include "model/ColorText.h"

#include <QStringView>

// Reads rgb(), rgba(), hsl() and hsla() as CSS Color 4 reads the sRGB colours, so that a pasted
// colour is the one a browser shows:
// - the legacy syntax splits three values and an optional alpha by commas, and its rgb() takes
//   three numbers or three percentages, never both; its hsl() takes percentages after the hue;
// - the modern syntax splits the values by blanks, puts the alpha after a slash, mixes numbers
//   and percentages freely and takes `none` (zero) for any value;
// - a hue is a number of degrees or an angle in deg, rad, grad or turn, taken round the circle;
// - a value outside its range is clamped, as browsers clamp it, and the result's Note says so;
//   the alpha is clamped too and otherwise ignored.
// text is the whole function, open the position of its "("; the function ends at its ")" or, as
// CSS allows, at the end of the text.
ColorTextResult ReadCssColorFunction(QStringView text, qsizetype open);

// Whether name is one of the CSS colour functions above, in any letter case.
bool IsCssColorFunction(QStringView name);
