#pragma once

#include "types/TRect.h"

#include <cstdint>
#include <optional>

// Where the palette panel draws its swatches and current-colour disc, and which palette entry a
// click picks. Entries 2r and 2r + 1 form row r; an odd last entry has no place.
struct PaletteGeometry {
    std::int32_t ColorCount = 0;
    int PanelWidth = 0;
    int PanelHeight = 0;
    bool StretchPalette = true;
    bool StretchCurrentColor = true;

    int RowCount() const { return ColorCount / 2; }
    // Row height for this panel; 0 or less when a stretched panel is too short for its rows.
    std::int32_t SwatchHeight() const;
    TRect Swatch(int index, std::int32_t swatchHeight) const;
    TRect Disc(std::int32_t swatchHeight) const;
    std::optional<int> EntryAt(int x, int y, std::int32_t swatchHeight) const;
};
