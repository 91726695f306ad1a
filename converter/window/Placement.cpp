/*
 * Works out window positions by arithmetic on the given rectangles alone.
 */
#include "window/Placement.h"

#include <algorithm>

QPoint CentredPosition(const QRect& area, const QSize& size) {
    return area.topLeft() +
           QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
}

QPoint ColorDialogPosition(const QRect& area, const QSize& size) {
    return area.topLeft() +
           QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 3);
}

QPoint BesidePosition(const QRect& beside, const QSize& size, const QRect& area) {
    constexpr int Gap = 8;
    // QRect::right() is left + width - 1, so a frame at 100 that is 200 wide gives 299 and x =
    // 308.
    int x = beside.right() + 1 + Gap;
    if (x + size.width() > area.right() + 1)
        x = beside.left() - Gap - size.width();
    // The inner max keeps the upper bound from falling below the lower one when the window is
    // wider than the area.
    x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - size.width()));
    const int y = std::clamp(beside.top(), area.top(),
                             std::max(area.top(), area.bottom() + 1 - size.height()));
    return {x, y};
}
