/*
 * Steps a one-switch scan around the groups as a ring and stores no position: the caller passes
 * the current item in and gets the following one back. When a step leaves its group, FirstFrom
 * looks for the next group with items.
 */
#include "access/ScanCycle.h"

namespace {

constexpr int GroupCount = 4;

// The first item of group, or of the first group after it that has items.
std::optional<ScanItem> FirstFrom(int group, const ScanCounts& counts) {
    for (int i = 0; i < GroupCount; ++i) {
        // The remainder wraps past the end: after Buttons (3), group 4 becomes 0, Palette.
        // Starting one past the current group, the last try is that group itself, so a lone filled
        // group starts over.
        const int g = (group + i) % GroupCount;
        if (counts(ScanGroup(g)) > 0)
            return ScanItem{ScanGroup(g), 0};
    }
    return std::nullopt;
}

} // namespace

std::optional<ScanItem> FirstScanItem(const ScanCounts& counts) {
    return FirstFrom(int(ScanGroup::Palette), counts);
}

std::optional<ScanItem> NextScanItem(const ScanItem& item, const ScanCounts& counts) {
    const int group = int(item.Group);
    if (item.Index + 1 < counts(item.Group))
        return ScanItem{item.Group, item.Index + 1};
    return FirstFrom(group + 1, counts);
}

std::optional<ScanItem> ScanItemAfterPress(const ScanItem& item, const ScanCounts& counts) {
    switch (item.Group) {
    case ScanGroup::Palette:
        return FirstFrom(int(ScanGroup::Regions), counts);
    case ScanGroup::Regions:
        return FirstScanItem(counts);
    default:
        return FirstFrom(int(item.Group) + 1, counts);
    }
}
