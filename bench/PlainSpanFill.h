#pragma once

#include "types/TColor.h"

class QImage;

// The textbook span fill (Heckbert's, with a stack of row segments), one pixel at a time: the
// baseline that the program's fill is measured against in the same run.
void PlainSpanFill(QImage& image, int x, int y, TColor newColor);
