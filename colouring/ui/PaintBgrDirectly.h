#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>

// Qt draws a blue-green-red image onto a 32-bit one through a slow generic path, yet the two
// share their byte order. When the painter would copy pixels 1:1 into a 32-bit image, such as a
// window's backing store, this writes the part of bgr that region (logical coordinates) covers
// straight into that image and returns true. Otherwise it writes nothing and returns false, and
// the caller draws the ordinary way.
bool PaintBgrDirectly(QPainter& painter, const QImage& bgr, const QRegion& region);
