/*
 * Turns the panel's size and colour count into swatch and disc rectangles, and a click back into a
 * palette entry. The height from SwatchHeight is passed to the other methods, and drawing and
 * clicking must use the same one to agree.
 */
#include "palette/PaletteGeometry.h"

namespace {

constexpr std::int32_t FixedSwatchHeight = 50;
// Room below the stretched rows for the disc and the margins.
constexpr int ReservedBelowRows = 115;
constexpr int Margin = 5;
constexpr int ColumnSplit = 55;
constexpr int SwatchRight = 106;

} // namespace

std::int32_t PaletteGeometry::SwatchHeight() const {
    if (!StretchPalette)
        return FixedSwatchHeight;
    if (RowCount() == 0)
        return FixedSwatchHeight;
    // With 10 rows in a panel 768 high this is (768 - 115) / 10 = 65.
    return (PanelHeight - ReservedBelowRows) / RowCount();
}

TRect PaletteGeometry::Swatch(int index, std::int32_t h) const {
    const std::int64_t row = index / 2;
    const auto top = static_cast<std::int32_t>(row * h + Margin);
    // The extra pixel makes neighbours share an outline: at height 50, row 0 covers 5 to 55 and
    // row 1 starts at 55.
    const auto bottom = static_cast<std::int32_t>((row + 1) * h + Margin + 1);
    if (index % 2 == 0)
        return {Margin, top, ColumnSplit + 1, bottom};
    return {ColumnSplit, top, SwatchRight, bottom};
}

TRect PaletteGeometry::Disc(std::int32_t h) const {
    if (StretchCurrentColor)
        return {Margin, static_cast<std::int32_t>(std::int64_t(RowCount()) * h + 2 * Margin),
                PanelWidth - 2 * Margin, PanelHeight - 2 * Margin};
    return {Margin, PanelHeight - PanelWidth, PanelWidth - 2 * Margin, PanelHeight - 2 * Margin};
}

std::optional<int> PaletteGeometry::EntryAt(int x, int y, std::int32_t h) const {
    if (h <= 0 || RowCount() == 0)
        return std::nullopt;
    const int column = x >= PanelWidth / 2 ? 1 : 0;
    int row = (y - Margin) / h;
    // Clicks above the first swatch count as row 0.
    if (row < 0)
        row = 0;
    if (row >= RowCount())
        return std::nullopt;
    return 2 * row + column;
}
