#pragma once

#include <QSize>

// The drawing area Pinsola lays out on the primary screen; on a 1920 x 1080 screen when there is
// no display. Needs the Qt GUI application.
QSize DefaultDrawingArea();
