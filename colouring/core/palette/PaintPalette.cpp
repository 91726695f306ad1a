/*
 * Draws the palette panel from the rectangles that PaletteGeometry supplies: first the swatches,
 * row by row until one starts below the panel, then the current-colour disc. ShownSwatchCount
 * stops by the same rule as the painting loop, so the two must change together.
 */
#include "palette/PaintPalette.h"

#include "colorparts/ToQColor.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int DiscPenWidth = 3;
// Wider outlines than the panel itself only cost drawing time.
constexpr int MaxSwatchPenWidth = 110;

} // namespace

QRect OutlineRect(const TRect& r) {
    // QPainter's one-pixel outline reaches one pixel past a QRect's width and height. For Left 5
    // and Right 56 the width is 50, and the pen covers pixels 5 to 55.
    return QRect(r.Left, r.Top, r.Right - r.Left - 1, r.Bottom - r.Top - 1);
}

int ShownSwatchCount(const PaletteGeometry& geometry) {
    const std::int32_t swatchHeight = geometry.SwatchHeight();
    if (swatchHeight <= 0)
        return 0;
    int shown = 0;
    while (shown < geometry.RowCount() * 2 &&
           geometry.Swatch(shown, swatchHeight).Top < geometry.PanelHeight)
        ++shown;
    return shown;
}

void PaintPalettePanel(QPainter& painter, const PaletteGeometry& geometry,
                       const std::vector<TColor>& palette, std::int32_t frameWidth,
                       TColor current) {
    const std::int32_t swatchHeight = geometry.SwatchHeight();
    painter.setPen(QPen(Qt::black, std::min(frameWidth, MaxSwatchPenWidth), Qt::SolidLine,
                        Qt::SquareCap, Qt::MiterJoin));
    // RowCount rounds down, so an odd last entry of palette is not read.
    const int shown = geometry.RowCount() * 2;
    // A panel too short for its rows shows no swatches but still gets its disc.
    if (swatchHeight > 0) {
        for (int i = 0; i < shown; ++i) {
            const TRect swatch = geometry.Swatch(i, swatchHeight);
            if (swatch.Top >= geometry.PanelHeight)
                break; // rows below the panel stay cut off
            painter.setBrush(ToQColor(palette[std::size_t(i)]));
            painter.drawRect(OutlineRect(swatch));
        }
    }
    painter.setPen(QPen(Qt::black, DiscPenWidth));
    painter.setBrush(ToQColor(current));
    painter.drawEllipse(OutlineRect(geometry.Disc(swatchHeight)));
}
