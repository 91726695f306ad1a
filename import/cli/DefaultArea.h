#pragma once

#include <QSize>

// The drawing area Pinsola lays out on the primary screen; on a 1920 x 1080 screen when there is
// no display. Needs the Qt GUI application.
QSize DefaultDrawingArea();

// Without a display to connect to, Qt is told to draw off screen instead of failing to start.
void DrawOffScreenWithoutDisplay();
