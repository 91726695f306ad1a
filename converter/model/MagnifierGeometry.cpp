#include "model/MagnifierGeometry.h"

#include <algorithm>

namespace {

// From the pointer to the magnifier's nearest edge: clear of the square's half and of the
// crosshair drawn around the pointer.
constexpr int PointerGap = 24;

// One axis: after the pointer where the screen has room, else before it, and kept on it.
int Place(int pointer, int length, int screenStart, int screenLength) {
    int start = pointer + PointerGap;
    if (start + length > screenStart + screenLength)
        start = pointer - PointerGap - length + 1;
    return std::clamp(start, screenStart,
                      std::max(screenStart, screenStart + screenLength - length));
}

} // namespace

QSize MagnifierSize() {
    const int side = MagnifiedPixels * MagnifierZoom + 2 * MagnifierBorder;
    return {side, side + MagnifierCaptionHeight};
}

QRect MagnifiedSquare(QPoint pointer) {
    const int half = MagnifiedPixels / 2;
    return {pointer.x() - half, pointer.y() - half, MagnifiedPixels, MagnifiedPixels};
}

QRect MagnifiedCentre() {
    const int start = MagnifierBorder + MagnifiedPixels / 2 * MagnifierZoom;
    return {start, start, MagnifierZoom, MagnifierZoom};
}

QPoint MagnifierPosition(QPoint pointer, const QRect& screen) {
    const QSize size = MagnifierSize();
    return {Place(pointer.x(), size.width(), screen.x(), screen.width()),
            Place(pointer.y(), size.height(), screen.y(), screen.height())};
}
