#pragma once

#include "cleaning/InkMask.h"

// Bridges breaks of up to maxGap pixels in outlines: a paper pixel turns to ink when, along a row,
// a column or a diagonal, it lies in a run of at most maxGap paper pixels with ink at both ends.
// A line with paper on one side only is never touched, so lines keep their width.
InkMask CloseGaps(const InkMask& mask, int maxGap);
