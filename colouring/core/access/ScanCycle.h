#pragma once

#include <functional>
#include <optional>

// The one-switch scanning cycle: the palette swatches, the picture's regions in reading order, the
// arrow buttons, then the other bottom-bar buttons, one item per step. Groups without items
// are passed over.
enum class ScanGroup { Palette, Regions, Arrows, Buttons };

struct ScanItem {
    ScanGroup Group = ScanGroup::Palette;
    int Index = 0;
    bool operator==(const ScanItem&) const = default;
};

// How many items a group has now; asked only for the groups the step passes, so that the regions
// are found only when scanning comes to them.
using ScanCounts = std::function<int(ScanGroup)>;

// Where scanning starts: the first item from the palette on. None when no group has an item.
std::optional<ScanItem> FirstScanItem(const ScanCounts& counts);
// The item after item: the next one of its group, else the first of the next group with items,
// from the last group back to the first.
std::optional<ScanItem> NextScanItem(const ScanItem& item, const ScanCounts& counts);
// Where scanning goes on once the switch acted on item: after a colour to the regions, after a
// region back to the palette, after a button to the next group.
std::optional<ScanItem> ScanItemAfterPress(const ScanItem& item, const ScanCounts& counts);
