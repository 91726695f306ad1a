#pragma once

#include "types/TColor.h"

#include <QString>

#include <optional>

// The region the focus mark is on, for the picture's description.
struct FocusedRegion {
    int Number = 0; // from 1, in reading order
    TColor Color = 0;
};

// "5 ploch", "1 plocha", "3 plochy": a count of regions, in Czech through the built-in plural
// forms (InstallSourcePlurals).
QString RegionCountText(int count);

// What a screen reader says of the picture: its name and how many regions it has, then the region
// the focus mark is on and its colour ("domek, 12 ploch, vybraná plocha 3 z 12: bílá"). Without
// a picture name, "žádný obrázek".
QString PictureDescription(const QString& pictureName, int regionCount,
                           const std::optional<FocusedRegion>& focused);
