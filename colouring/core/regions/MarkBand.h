#pragma once

#include "regions/RegionMap.h"

#include <QRect>

#include <vector>

// The focus mark's shape: the pixels of a region less than thickness pixels from its edge, in any
// of the eight directions, so the band follows the region's outline and rings its holes. Given as
// rectangles that Qt takes as a region's own: bands of equal rows top to bottom, each left to
// right, none overlapping.
std::vector<QRect> MarkBand(const RegionMap& map, int region, int thickness);
