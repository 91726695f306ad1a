/*
 * Scales a page to fit twice the area, then shrinks it further where that would exceed the pixel
 * limit.
 */
#include "sources/VectorSize.h"

#include "sources/InputLimits.h"

#include <algorithm>
#include <cmath>

QSize VectorRenderSize(QSizeF pageSize, QSize area) {
    // Negated so that a NaN side is refused too.
    if (!(pageSize.width() > 0 && pageSize.height() > 0))
        return {};
    double scale =
        std::min(2.0 * area.width() / pageSize.width(), 2.0 * area.height() / pageSize.height());
    const double pixels = pageSize.width() * pageSize.height() * scale * scale;
    // Pixels grow with the square of the scale: four times too many halve it.
    if (pixels > double(MaxPicturePixels))
        scale *= std::sqrt(double(MaxPicturePixels) / pixels);
    // A very thin page would otherwise round down to a side of 0.
    return QSize(std::max(1, int(pageSize.width() * scale)),
                 std::max(1, int(pageSize.height() * scale)));
}
