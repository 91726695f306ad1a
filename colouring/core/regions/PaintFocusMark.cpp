#include "regions/PaintFocusMark.h"

#include <QBrush>
#include <QImage>
#include <QPainter>

namespace {

constexpr int StripePeriod = 8;

// Diagonal stripes, half black and half white, that repeat without a seam.
QBrush StripeBrush() {
    QImage tile(StripePeriod, StripePeriod, QImage::Format_RGB32);
    for (int y = 0; y < StripePeriod; ++y)
        for (int x = 0; x < StripePeriod; ++x)
            tile.setPixel(x, y,
                          (x + y) % StripePeriod < StripePeriod / 2 ? 0xff000000 : 0xffffffff);
    return QBrush(tile);
}

} // namespace

void PaintFocusMark(QPainter& painter, const std::vector<QRect>& onScreen) {
    static const QBrush stripes = StripeBrush();
    painter.save();
    // The stripes stay put on screen wherever the mark goes.
    painter.setBrushOrigin(0, 0);
    for (const QRect& rect : onScreen)
        painter.fillRect(rect, stripes);
    painter.restore();
}
