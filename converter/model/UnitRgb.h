#pragma once

#include "model/ConverterColor.h"

#include <optional>

// The colour of red, green and blue given as fractions from 0 to 1, each rounded to the nearest
// of the 256 steps; nothing when a fraction is outside that range or not a number.
std::optional<TColor> ColorFromUnitRgb(double red, double green, double blue);
