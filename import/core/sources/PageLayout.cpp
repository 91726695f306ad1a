/*
 * Scales a drawing by the smaller of its two side ratios, then adds the border on every side.
 */
#include "sources/PageLayout.h"

#include <algorithm>
#include <cmath>

int BorderFor(QSize area) {
    return std::max(4, std::min(area.width(), area.height()) / 50);
}

// contentSize must have no zero side: both are divisors.
PageLayout LayOutPage(QSize contentSize, QSize area, int border) {
    const QSize inner(std::max(1, area.width() - 2 * border),
                      std::max(1, area.height() - 2 * border));
    const double scale = std::min(double(inner.width()) / contentSize.width(),
                                  double(inner.height()) / contentSize.height());
    // Thin drawings would round to nothing: 1000 x 2 at scale 0.1 is 0.2 high, kept at 1.
    const QSize scaled(
        std::clamp(int(std::lround(contentSize.width() * scale)), 1, inner.width()),
        std::clamp(int(std::lround(contentSize.height() * scale)), 1, inner.height()));
    PageLayout layout;
    layout.Size = scaled + QSize(2 * border, 2 * border);
    layout.Content = QRect(QPoint(border, border), scaled);
    layout.Scale = scale;
    return layout;
}
