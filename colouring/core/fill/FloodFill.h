#pragma once

#include "TColor.h"

#include <QRect>

class QImage;

// Fills the 4-connected area of exactly the colour at (x, y) with newColour (its low 24 bits) in
// a 24-bit image. Returns the rectangle of changed pixels; empty when nothing changed.
QRect FloodFill(QImage& image, int x, int y, TColor newColour);
