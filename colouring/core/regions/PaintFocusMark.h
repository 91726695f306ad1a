#pragma once

#include <QRect>

#include <vector>

class QPainter;

// How thick the focus mark is on screen, in pixels; while scanning, thick enough to be seen across
// the room.
inline constexpr int FocusMarkWidth = 6;
inline constexpr int ScanMarkWidth = 12;

// Paints the focus mark over the given screen rectangles: black and white stripes, which show on
// every colour, black and white included.
void PaintFocusMark(QPainter& painter, const std::vector<QRect>& onScreen);
