#pragma once

#include <QImage>
#include <QRect>

// The part of the grey page that holds the drawing: the box around its ink (levels at or below
// threshold), leaving out specks of dust in the margins. Empty when the page has no ink.
QRect DrawingBounds(const QImage& grey, int threshold);
