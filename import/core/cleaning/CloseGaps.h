#pragma once

#include "cleaning/InkMask.h"

// Bridges breaks of up to maxGap pixels in outlines, only where a line breaks: from the end of a
// stroke, along a row, a column or a diagonal, across at most maxGap paper pixels to the ink it
// faces straight ahead (the end or the side of another stroke), or 45 degrees off to where another
// stroke ends coming the other way (two lines that fall short of a corner); and along a straight
// line to another stroke's end within maxGap + 1 pixels each way that faces it (a short break in
// a curve, whose ends lie along none of the eight ways). A stroke ends at a
// pixel heading one way when no ink lies ahead of it within 45 degrees and the stroke behind runs
// that way: straight for longer than it is wide, or, a stroke one pixel wide, along a curve whose
// last pixels point that way. The white between two lines running side by side is never bridged,
// however narrow: from a line's side the ink behind reaches only as far as the line is wide, and a
// step in a slanting line has ink ahead of it. A line with paper on one side only is never
// touched, so lines keep their width.
InkMask CloseGaps(const InkMask& mask, int maxGap);
