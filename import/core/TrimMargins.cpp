#include "TrimMargins.h"

#include "CleanPage.h"
#include "Components.h"

#include <algorithm>

QRect DrawingBounds(const QImage& grey, int threshold) {
    const InkMask ink = Binarise(grey, threshold);
    // Dust is a dot about a thousandth of the page across; any line is longer.
    const int dustSide = std::max(2, (grey.width() + grey.height()) / 1000);
    QRect drawing, everything;
    ForEachRegion(ink, true, [&](const Region& region) {
        everything |= region.bounds;
        if (region.bounds.width() > dustSide || region.bounds.height() > dustSide)
            drawing |= region.bounds;
    });
    return drawing.isEmpty() ? everything : drawing;
}
