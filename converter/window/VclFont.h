#pragma once

#include <QFont>

class QString;

// "MS Sans Serif" at the given character height in pixels; where that font is missing, the
// system's plain sans-serif takes its place at the same height.
QFont VclFont(int pixelHeight, bool bold = false);

// The font, narrowed horizontally as far as needed for the text to fit the width. The window
// was designed around "MS Sans Serif"; wider stand-ins would otherwise overrun their space.
QFont NarrowedToFit(QFont font, const QString& text, int width);
