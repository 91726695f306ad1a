#pragma once

#include "types/TColor.h"

#include <vector>

// Pinsola's 20 built-in colours.
std::vector<TColor> BuiltInColors();

// Twelve colours that children with any of the common kinds of colour blindness can tell apart:
// white, a near black, the seven of Okabe and Ito (orange, sky blue, bluish green, yellow, blue,
// vermillion, reddish purple), a light sky blue, a dark green and a brown, which stay apart under
// simulated protanopia, deuteranopia and tritanopia. Paired in rows by kind: light colours
// beside dark ones. The near black is no pure grey, so its areas can be painted again.
std::vector<TColor> ColorBlindSafeColors();
