#pragma once

#include "types/TColor.h"

#include <QString>

// The Czech name of a colour for screen readers: the nearest, as the eye sees distance (CIE
// L*a*b*), of a small table of everyday colour names ("bílá", "žlutá", "tmavě zelená", ...).
QString ColorName(TColor color);
