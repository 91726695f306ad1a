#pragma once

#include "cleaning/InkMask.h"

#include <QRect>

#include <functional>
#include <vector>

// One connected region of equal pixels: its pixels as mask indices, and its bounding box.
struct Region {
    const std::vector<int>& Pixels;
    QRect Bounds;
    bool TouchesBorder;
};

// Calls visit for every connected region of pixels equal to `value`. Ink is joined across
// corners (eight neighbours); paper only across edges, as the colouring fill spreads.
void ForEachRegion(const InkMask& mask, bool value,
                   const std::function<void(const Region&)>& visit);

// Turns every region of `value` that fits inside a maxSide x maxSide box into the other value.
// With keepBorderRegions, regions touching the edge of the mask stay: paper there is open, not an
// enclosed island.
void RemoveSmallRegions(InkMask& mask, bool value, int maxSide, bool keepBorderRegions);
