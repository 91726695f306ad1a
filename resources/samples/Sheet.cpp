/*
 * Turns drawing calls into a black and white raster. The constructor opens a painter on the image
 * and sets the pen and scale that the drawing methods share; finish() closes the painter, cleans
 * up tiny white areas and returns the picture. Nothing can be drawn after finish().
 */
#include "Sheet.h"

#include <vector>

namespace {

// Where outlines meet at a sharp angle the raster leaves a few white pixels
// walled in; no child could click them, so they become part of the outline.
constexpr qsizetype largestSpeck = 12;

// Flood-fills each white area once with an explicit stack, so a large background cannot exhaust
// the call stack. An area of 12 pixels is blackened, one of 13 stays.
void fillSpecks(QImage& image) {
    const int width = image.width();
    const int height = image.height();
    const QRgb white = qRgb(255, 255, 255);
    std::vector<bool> seen(qsizetype(width) * height, false);
    std::vector<QPoint> pending;
    std::vector<QPoint> area;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (seen[qsizetype(y) * width + x] || image.pixel(x, y) != white)
                continue;
            area.clear();
            pending.assign(1, QPoint(x, y));
            // Pixels are marked when pushed, not when popped, so none enters the stack twice or is
            // counted twice in area.
            seen[qsizetype(y) * width + x] = true;
            while (!pending.empty()) {
                const QPoint p = pending.back();
                pending.pop_back();
                area.push_back(p);
                // Only the four side neighbours count, so areas touching at a corner are measured
                // separately.
                for (const QPoint n :
                     {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    if (n.x() < 0 || n.y() < 0 || n.x() >= width || n.y() >= height)
                        continue;
                    const qsizetype index = qsizetype(n.y()) * width + n.x();
                    if (!seen[index] && image.pixel(n) == white) {
                        seen[index] = true;
                        pending.push_back(n);
                    }
                }
            }
            if (qsizetype(area.size()) <= largestSpeck) {
                for (const QPoint p : area)
                    image.setPixel(p, qRgb(0, 0, 0));
            }
        }
    }
}

} // namespace

Sheet::Sheet(QSize pixels, qreal pixelsPerUnit, int outlineWidth)
    : image_(pixels, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.scale(pixelsPerUnit, pixelsPerUnit);
    QPen pen(Qt::black, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // A cosmetic pen ignores the painter's scale: width 3 at scale 3.0 still gives 3 pixels, not
    // 9.
    pen.setCosmetic(true);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
}

void Sheet::shape(const QPainterPath& outline, const std::function<void(Sheet&)>& decoration) {
    painter_.fillPath(outline, Qt::white);
    if (decoration) {
        painter_.save();
        // Intersecting keeps a shape nested in a decoration inside its parent's clip too;
        // restore() then brings the parent's clip back.
        painter_.setClipPath(outline, Qt::IntersectClip);
        decoration(*this);
        painter_.restore();
    }
    painter_.drawPath(outline);
}

void Sheet::line(QPointF from, QPointF to) {
    painter_.drawLine(from, to);
}

void Sheet::curve(const QPainterPath& path) {
    painter_.drawPath(path);
}

void Sheet::fill(const QPainterPath& area, Qt::GlobalColor color) {
    painter_.fillPath(area, color);
}

QImage Sheet::finish() {
    // Painting must end before fillSpecks() reads and changes the pixels directly.
    painter_.end();
    fillSpecks(image_);
    return image_;
}
