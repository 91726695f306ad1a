#pragma once

#include <QSize>

// The drawing area Pinsola lays out on a screen of this size when it shows the templates folder:
// left of the palette panel and above the arrow bar.
QSize DrawingAreaFor(QSize screen);
