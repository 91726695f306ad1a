#pragma once

#include <QFont>

// "MS Sans Serif" at the given character height in pixels; where that font is missing, the
// system's plain sans-serif takes its place at the same height.
QFont VclFont(int pixelHeight, bool bold = false);
