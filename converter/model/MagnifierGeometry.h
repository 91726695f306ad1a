#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The magnifier shown while picking from the screen: a square of the screen around the pointer,
// enlarged without smoothing inside a thin border, with a caption strip below for the centre
// pixel's #RRGGBB.
inline constexpr int MagnifiedPixels = 19; // across the square; odd, so that one is the centre
inline constexpr int MagnifierZoom = 8;
inline constexpr int MagnifierBorder = 1;
inline constexpr int MagnifierCaptionHeight = 20;

// 154 x 174: the enlarged square, its border and the caption.
QSize MagnifierSize();

// The square of the screen shown around the pointer's pixel, which is its centre.
QRect MagnifiedSquare(QPoint pointer);

// Where the enlarged centre pixel lies in the magnifier.
QRect MagnifiedCentre();

// The magnifier's top-left corner for the pointer: below and right of it, far enough that it
// covers neither the pointer's pixel nor the square it shows; to the left or above where the
// screen ends, and always on the screen.
QPoint MagnifierPosition(QPoint pointer, const QRect& screen);
