/*
 * Converts between screen and picture pixels for a magnified bitmap, and derives the views that
 * zooming, panning and pinching lead to. Each change is made on a copy, which then passes through
 * Clamped, so the bitmap goes on covering the view.
 */
#include "zoom/ZoomView.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array ZoomSteps{1.0, 1.5, 2.0, 3.0, 4.0, 6.0, 8.0};
// Scales this close count as equal, so that a pinch ending near a step does not skip it.
constexpr double Tolerance = 1e-6;

// Offset keeping a side of the bitmap, length pixels at scale, over the whole view.
double Covering(double offset, int length, double scale) {
    // A length of 800 at scale 2 allows offsets from -800 to 0, at scale 1 only 0. Below scale 1
    // the lower bound would exceed the upper, which std::clamp does not permit.
    return std::clamp(offset, length - length * scale, 0.0);
}

ZoomView Clamped(ZoomView view) {
    // The scale goes first because the limits of both offsets depend on it.
    view.Scale = std::clamp(view.Scale, MinZoom, MaxZoom);
    view.Offset.setX(Covering(view.Offset.x(), view.View.width(), view.Scale));
    view.Offset.setY(Covering(view.Offset.y(), view.View.height(), view.Scale));
    return view;
}

// Unclamped, so that a pinch can zoom and pan in one step.
ZoomView Rescaled(const ZoomView& view, QPointF screenPoint, double scale) {
    ZoomView zoomed = view;
    zoomed.Scale = std::clamp(scale, MinZoom, MaxZoom);
    // Uses the scale after limiting, so the point stays put at the limits too. From scale 1 to 2
    // about 100 with offset 0, the new offset is 100 - 100 * 2 = -100, and picture point 100 is
    // still at 200 - 100 = 100.
    zoomed.Offset = screenPoint - (screenPoint - view.Offset) * (zoomed.Scale / view.Scale);
    return zoomed;
}

int PictureCoordinate(int screen, double offset, double scale) {
    // Floor rather than a bare cast, which would round -0.5 up to pixel 0 instead of down to -1.
    return int(std::floor((screen + 0.5 - offset) / scale));
}

// The first screen pixel whose centre lies at or beyond picture coordinate p.
int ScreenCoordinate(int picture, double offset, double scale) {
    // At scale 1.5 and offset 0, picture pixel 1 starts at ceil(1.0) = 1 and pixel 2 at ceil(2.5)
    // = 3, so pixel 1 fills screen pixels 1 and 2.
    return int(std::ceil(picture * scale + offset - 0.5));
}

} // namespace

int ZoomView::PictureX(int screenX) const {
    return PictureCoordinate(screenX, Offset.x(), Scale);
}

int ZoomView::PictureY(int screenY) const {
    return PictureCoordinate(screenY, Offset.y(), Scale);
}

QPoint ZoomView::PictureAt(QPoint screen) const {
    return QPoint(PictureX(screen.x()), PictureY(screen.y()));
}

QRect ZoomView::OnScreen(const QRect& picture) const {
    const int left = ScreenCoordinate(picture.left(), Offset.x(), Scale);
    const int top = ScreenCoordinate(picture.top(), Offset.y(), Scale);
    // The far edge is where the next picture pixel starts, so adjoining rectangles meet without
    // gap or overlap. QRect::right() would be one pixel short.
    const int right = ScreenCoordinate(picture.left() + picture.width(), Offset.x(), Scale);
    const int bottom = ScreenCoordinate(picture.top() + picture.height(), Offset.y(), Scale);
    return QRect(left, top, right - left, bottom - top);
}

ZoomView ZoomView::ZoomedAbout(QPointF screenPoint, double scale) const {
    return Clamped(Rescaled(*this, screenPoint, scale));
}

ZoomView ZoomView::Panned(QPointF by) const {
    ZoomView panned = *this;
    panned.Offset += by;
    return Clamped(panned);
}

ZoomView ZoomView::Showing(const QRect& picture, QPoint point) const {
    const QRect shown = OnScreen(picture);
    const QRect view(QPoint(0, 0), View);
    if (view.contains(shown))
        return *this;
    ZoomView moved = *this;
    const auto shift = [](int low, int high, int viewLength) {
        // In a view 100 long, a span from 90 to 120 moves by -20.
        return low < 0 ? -low : (high > viewLength ? viewLength - high : 0);
    };
    // One side too long is enough to centre the point on both axes.
    if (shown.width() > View.width() || shown.height() > View.height()) {
        const QPointF centre(View.width() / 2.0, View.height() / 2.0);
        moved.Offset = centre - QPointF(point) * Scale;
    } else {
        moved.Offset += QPointF(shift(shown.left(), shown.left() + shown.width(), View.width()),
                                shift(shown.top(), shown.top() + shown.height(), View.height()));
    }
    // Near the bitmap's border this can hold the point away from the centre.
    return Clamped(moved);
}

ZoomView ZoomView::Pinched(QPointF from, QPointF to, double factor) const {
    ZoomView pinched = Rescaled(*this, from, Scale * factor);
    pinched.Offset += to - from;
    return Clamped(pinched);
}

double ZoomStepUp(double scale) {
    for (const double step : ZoomSteps)
        if (step > scale + Tolerance)
            return step;
    return MaxZoom;
}

double ZoomStepDown(double scale) {
    // Runs from the largest step down, so the first one below scale is the nearest.
    for (auto step = ZoomSteps.rbegin(); step != ZoomSteps.rend(); ++step)
        if (*step < scale - Tolerance)
            return *step;
    return MinZoom;
}
