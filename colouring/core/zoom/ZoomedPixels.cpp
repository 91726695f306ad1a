/*
 * Draws part of the zoomed view by looking up the picture pixel behind each screen pixel. Columns
 * are mapped once for all rows.
 */
#include "zoom/ZoomedPixels.h"

#include <cstring>
#include <vector>

QImage ZoomedPixels(const QImage& bgr, const ZoomView& view, const QRect& screenRect) {
    QImage zoomed(screenRect.size(), QImage::Format_RGB32);
    // An empty rectangle or a failed allocation gives a null image, which has no rows to write.
    if (zoomed.isNull())
        return zoomed;
    // Pixels skipped below keep this black.
    zoomed.fill(0xff000000);
    std::vector<int> sourceX(std::size_t(screenRect.width()));
    for (int i = 0; i < screenRect.width(); ++i)
        sourceX[i] = view.PictureX(screenRect.left() + i);
    int lastSource = -1;
    for (int i = 0; i < screenRect.height(); ++i) {
        const int source = view.PictureY(screenRect.top() + i);
        auto* to = reinterpret_cast<quint32*>(zoomed.scanLine(i));
        if (source < 0 || source >= bgr.height())
            continue;
        // A picture row covers several screen rows: the first one is made, the rest copied.
        if (source == lastSource) {
            // At scale 3 and offset 0, screen rows 3 to 5 all show picture row 1, so the row above
            // already holds these pixels, four bytes each.
            std::memcpy(to, zoomed.constScanLine(i - 1), std::size_t(screenRect.width()) * 4);
            continue;
        }
        lastSource = source;
        const uchar* row = bgr.constScanLine(source);
        for (int x = 0; x < screenRect.width(); ++x) {
            if (sourceX[x] < 0 || sourceX[x] >= bgr.width())
                continue;
            // Three bytes a pixel, blue first.
            const uchar* p = row + qsizetype(sourceX[x]) * 3;
            to[x] = 0xff000000u | quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0];
        }
    }
    return zoomed;
}
