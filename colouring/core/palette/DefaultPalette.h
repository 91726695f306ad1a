#pragma once

#include "types/TColor.h"

#include <vector>

// The 20 built-in colours: two per row, light to dark, every one fillable again.
std::vector<TColor> DefaultPalette();
