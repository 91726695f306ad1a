#include "cleaning/TrimMargins.h"

#include "cleaning/Regions.h"

#include <algorithm>

namespace {

// Ink pooled over blocks of side `block`: a block is ink when any of its pixels is.
InkMask PooledInk(const QImage& grey, int threshold, int block) {
    InkMask pooled((grey.width() + block - 1) / block, (grey.height() + block - 1) / block);
    const int width = grey.width();
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        std::uint8_t* out = pooled.Ink.data() + pooled.Index(0, y / block);
        for (int column = 0; column < pooled.Width; ++column) {
            // The darkest pixel of the block's part of this row decides.
            uchar darkest = 255;
            for (int x = column * block; x < std::min(width, (column + 1) * block); ++x)
                darkest = std::min(darkest, line[x]);
            out[column] |= darkest <= threshold ? 1 : 0;
        }
    }
    return pooled;
}

} // namespace

QRect DrawingBounds(const QImage& grey, int threshold) {
    // Blocks of a few pixels on a large page: the box grows by less than a block, and the search
    // has far fewer pixels to visit.
    const int block = std::max(1, std::min(grey.width(), grey.height()) / 600);
    const InkMask ink = PooledInk(grey, threshold, block);
    // Dust is a dot about a thousandth of the page across; any line is longer.
    const int dustSide = std::max(2, (grey.width() + grey.height()) / 1000) / block + 1;
    QRect drawing, everything;
    ForEachRegion(ink, true, [&](const Region& region) {
        everything |= region.Bounds;
        if (region.Bounds.width() > dustSide || region.Bounds.height() > dustSide)
            drawing |= region.Bounds;
    });
    const QRect found = drawing.isEmpty() ? everything : drawing;
    if (found.isEmpty())
        return {};
    return QRect(found.topLeft() * block,
                 (found.bottomRight() + QPoint(1, 1)) * block - QPoint(1, 1)) &
           grey.rect();
}
