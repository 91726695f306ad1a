#pragma once

#include "types/TColor.h"

#include <QPoint>
#include <QRect>

class QImage;

// The fill as its definition says, one pixel at a time: every pixel of the clicked colour that
// edges connect to the click takes colour (its low 24 bits) in a 24-bit image of either byte
// order. Returns the rectangle of changed pixels. The plainest correct fill, against which the fast
// one is held.
QRect ReferenceFill(QImage& image, QPoint click, TColor color);
