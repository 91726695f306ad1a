#pragma once

#include "types/TRect.h"

#include <optional>

// The rectangle a pw x ph template takes in an aw x ah drawing area: scaled with its proportions
// kept until it fills the width or the height, centred in the other direction. Empty when the
// picture or the area has no pixels or the result leaves the 32-bit range.
std::optional<TRect> FitPictureRect(int pw, int ph, int aw, int ah);
