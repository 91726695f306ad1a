/*
 * Paints the exposed part of the picture, then the focus mark, which must come last to lie on top.
 * At the fitted zoom the bitmap is copied as it is; at any other, ZoomedPixels makes the pixels of
 * each exposed rectangle separately.
 */
#include "ui/PictureViewPaint.h"

#include "regions/PaintFocusMark.h"
#include "ui/PaintBgrDirectly.h"
#include "zoom/ZoomedPixels.h"

std::vector<QRect> MarkOnScreen(const std::vector<QRect>& band, const ZoomView& zoom) {
    std::vector<QRect> onScreen;
    onScreen.reserve(band.size());
    // One rectangle out for each one in, in the same order, which RegionOf relies on.
    for (const QRect& rect : band)
        onScreen.push_back(zoom.OnScreen(rect));
    return onScreen;
}

QRegion RegionOf(const std::vector<QRect>& rects) {
    QRegion region;
    // setRects takes the rectangles as they are and expects them sorted and not overlapping, as a
    // region lists its own.
    region.setRects(rects.data(), int(rects.size()));
    return region;
}

void PaintPictureView(QPainter& painter, const QImage& bgr, const ZoomView& zoom,
                      const QRegion& region, const std::vector<QRect>& markOnScreen) {
    // A whole number of device pixels per picture pixel, never smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect bounds = region.boundingRect();
    if (zoom.IsFitted()) {
        const QRect area = bounds & bgr.rect();
        // A false result means nothing was written, so drawImage has the whole area still to draw.
        if (!area.isEmpty() && !PaintBgrDirectly(painter, bgr, region))
            painter.drawImage(area, bgr, area);
    } else {
        for (const QRect& rect : region)
            painter.drawImage(rect.topLeft(), ZoomedPixels(bgr, zoom, rect));
    }
    if (markOnScreen.empty())
        return;
    std::vector<QRect> shown;
    // Cut to the bounding rectangle only, not to the exact region.
    for (const QRect& rect : markOnScreen)
        if (rect.intersects(bounds))
            shown.push_back(rect & bounds);
    PaintFocusMark(painter, shown);
}
