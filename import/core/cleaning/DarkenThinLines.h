#pragma once

#include <QImage>

// Spreads the ink of an 8-bit grey page over a width x width square (each pixel takes the
// darkest level around it), so that a line one pixel wide becomes width pixels wide. Before a
// page is scaled down by 1/width, this keeps its thinnest lines a whole pixel wide.
QImage DarkenThinLines(const QImage& grey, int width);
