#include "cleaning/TrimMargins.h"

#include "cleaning/Regions.h"

#include <algorithm>
#include <vector>

namespace {

// Ink pooled over blocks of side `block`: a block is ink when any of its pixels is.
InkMask PooledInk(const QImage& grey, int threshold, int block) {
    InkMask pooled((grey.width() + block - 1) / block, (grey.height() + block - 1) / block);
    const int width = grey.width();
    std::vector<std::uint8_t> columnInk(std::size_t(pooled.Width) * std::size_t(block));
    for (int row = 0; row < pooled.Height; ++row) {
        // Whether each column holds ink in the block's rows: plain comparisons, which the
        // compiler does many pixels at a time.
        std::fill(columnInk.begin(), columnInk.end(), 0);
        for (int y = row * block; y < std::min(grey.height(), (row + 1) * block); ++y) {
            const uchar* line = grey.constScanLine(y);
            for (int x = 0; x < width; ++x)
                columnInk[std::size_t(x)] |= line[x] <= threshold ? 1 : 0;
        }
        std::uint8_t* out = pooled.Ink.data() + pooled.Index(0, row);
        for (int column = 0; column < pooled.Width; ++column) {
            const std::uint8_t* cell = columnInk.data() + std::size_t(column) * std::size_t(block);
            out[column] = std::any_of(cell, cell + block, [](std::uint8_t ink) { return ink; });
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
