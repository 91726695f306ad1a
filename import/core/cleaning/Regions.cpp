#include "cleaning/Regions.h"

#include <algorithm>

void ForEachRegion(const InkMask& mask, bool value,
                   const std::function<void(const Region&)>& visit) {
    const std::uint8_t wanted = value ? 1 : 0;
    const int w = mask.Width, h = mask.Height;
    std::vector<std::uint8_t> seen(mask.Ink.size(), 0);
    std::vector<int> pixels;
    for (std::size_t start = 0; start < mask.Ink.size(); ++start) {
        if (seen[start] || mask.Ink[start] != wanted)
            continue;
        // The list of the region's pixels doubles as the queue of the search.
        pixels.assign(1, int(start));
        seen[start] = 1;
        int left = w, right = -1, top = h, bottom = -1;
        for (std::size_t head = 0; head < pixels.size(); ++head) {
            const int x = pixels[head] % w, y = pixels[head] / w;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((dx == 0 && dy == 0) || (!value && dx != 0 && dy != 0))
                        continue;
                    if (!mask.Contains(x + dx, y + dy))
                        continue;
                    const std::size_t next = mask.Index(x + dx, y + dy);
                    if (!seen[next] && mask.Ink[next] == wanted) {
                        seen[next] = 1;
                        pixels.push_back(int(next));
                    }
                }
        }
        const bool touchesBorder = left == 0 || top == 0 || right == w - 1 || bottom == h - 1;
        visit(Region{pixels, QRect(QPoint(left, top), QPoint(right, bottom)), touchesBorder});
    }
}

void RemoveSmallRegions(InkMask& mask, bool value, int maxSide, bool keepBorderRegions) {
    if (maxSide <= 0)
        return;
    const std::uint8_t other = value ? 0 : 1;
    std::vector<int> doomed;
    ForEachRegion(mask, value, [&](const Region& region) {
        const bool small = region.Bounds.width() <= maxSide && region.Bounds.height() <= maxSide;
        if (small && !(keepBorderRegions && region.TouchesBorder))
            doomed.insert(doomed.end(), region.Pixels.begin(), region.Pixels.end());
    });
    // Changed only after the search, so that no region sees another one's change.
    for (const int i : doomed)
        mask.Ink[std::size_t(i)] = other;
}
