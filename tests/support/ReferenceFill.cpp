#include "support/ReferenceFill.h"

#include <QImage>

#include <vector>

namespace {

// Where red and blue lie in a pixel's three bytes.
int RedByte(const QImage& image) {
    return image.format() == QImage::Format_BGR888 ? 2 : 0;
}

TColor ColorAt(const QImage& image, QPoint p) {
    const uchar* pixel = image.constScanLine(p.y()) + qsizetype(p.x()) * 3;
    const int red = RedByte(image);
    return pixel[red] | (pixel[1] << 8) | (pixel[2 - red] << 16);
}

void Paint(QImage& image, QPoint p, TColor color) {
    uchar* pixel = image.scanLine(p.y()) + qsizetype(p.x()) * 3;
    const int red = RedByte(image);
    pixel[red] = RedOf(color);
    pixel[1] = GreenOf(color);
    pixel[2 - red] = BlueOf(color);
}

} // namespace

QRect ReferenceFill(QImage& image, QPoint click, TColor color) {
    Q_ASSERT(image.format() == QImage::Format_RGB888 || image.format() == QImage::Format_BGR888);
    if (!image.rect().contains(click))
        return {};
    const TColor old = ColorAt(image, click);
    color &= 0xFFFFFF;
    if (old == color)
        return {};
    // Painted when found, so that each pixel waits at most once and a winding corridor keeps
    // the waiting list short.
    QRect changed;
    std::vector<QPoint> pending;
    const auto found = [&](QPoint p) {
        if (!image.rect().contains(p) || ColorAt(image, p) != old)
            return;
        Paint(image, p, color);
        changed |= QRect(p, QSize(1, 1));
        pending.push_back(p);
    };
    found(click);
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            found(p + step);
    }
    return changed;
}
