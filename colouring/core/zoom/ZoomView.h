#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

inline constexpr double MinZoom = 1;
inline constexpr double MaxZoom = 8;

// How the drawing area's bitmap is magnified on screen: screen = picture x Scale + Offset, in
// the view's pixels, with the bitmap as large as the view and always covering it. At Scale 1 the
// offset is 0 and every screen pixel shows its own picture pixel: the fitted view. Screen pixel
// s shows the picture pixel under its centre, (s + 0.5 - Offset) / Scale rounded down, for
// painting and clicks alike.
struct ZoomView {
    QSize View;
    double Scale = 1;
    QPointF Offset;

    static ZoomView Fitted(QSize view) { return ZoomView{view, 1, QPointF()}; }
    bool IsFitted() const { return Scale == 1; }
    int PictureX(int screenX) const;
    int PictureY(int screenY) const;
    QPoint PictureAt(QPoint screen) const;
    // The screen pixels that show the picture pixels of rect.
    QRect OnScreen(const QRect& picture) const;

    // At scale (kept between MinZoom and MaxZoom), with the picture point under screenPoint
    // staying there.
    ZoomView ZoomedAbout(QPointF screenPoint, double scale) const;
    // Moved by the screen distance, as far as the bitmap still covers the view.
    ZoomView Panned(QPointF by) const;
    // Moved as little as brings the picture rectangle into view; when it does not fit, with the
    // point at the view's centre.
    ZoomView Showing(const QRect& picture, QPoint point) const;
    // The scale before the picture point under from moved to to, with the distance between two
    // fingers grown by factor: a pinch that also pans.
    ZoomView Pinched(QPointF from, QPointF to, double factor) const;

    bool operator==(const ZoomView&) const = default;
};

// The next step of the + and - keys and the wheel: 1, 1.5, 2, 3, 4, 6 and 8 times.
double ZoomStepUp(double scale);
double ZoomStepDown(double scale);
