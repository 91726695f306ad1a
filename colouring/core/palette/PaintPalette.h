#pragma once

#include "palette/PaletteGeometry.h"
#include "types/TColor.h"

#include <QRect>

#include <vector>

class QPainter;

// The rectangle whose outline a pen of one pixel draws on r's outermost pixels; r's right and
// bottom are exclusive.
QRect OutlineRect(const TRect& r);

// How many swatches show in the panel: the palette's rows, but those cut off below it.
int ShownSwatchCount(const PaletteGeometry& geometry);

// Paints the palette panel as Pinsola shows it, over whatever lies beneath: the swatches of
// palette, which holds geometry.ColorCount entries, outlined with a pen of frameWidth pixels,
// and the disc in current.
void PaintPalettePanel(QPainter& painter, const PaletteGeometry& geometry,
                       const std::vector<TColor>& palette, std::int32_t frameWidth, TColor current);
