#pragma once

#include "zoom/ZoomView.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>

#include <vector>

// The focus mark's band (picture pixels) where the view shows it, still as a region's own
// rectangles, and the region they make.
std::vector<QRect> MarkOnScreen(const std::vector<QRect>& band, const ZoomView& zoom);
QRegion RegionOf(const std::vector<QRect>& rects);

// Paints region of the picture view: the blue-green-red bitmap 1:1 (straight into a 32-bit
// target where it can) or zoomed, then the focus mark's screen rectangles over it.
void PaintPictureView(QPainter& painter, const QImage& bgr, const ZoomView& zoom,
                      const QRegion& region, const std::vector<QRect>& markOnScreen);
