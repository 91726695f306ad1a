#pragma once

#include "zoom/ZoomView.h"

#include <QImage>
#include <QRect>

// The screen pixels of screenRect as the zoomed view shows a blue-green-red bitmap, as a 32-bit
// image of that size: each pixel the picture pixel ZoomView maps it to, never blended. Pixels
// that map outside the bitmap stay black.
QImage ZoomedPixels(const QImage& bgr, const ZoomView& view, const QRect& screenRect);
