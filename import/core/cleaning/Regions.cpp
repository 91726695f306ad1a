#include "cleaning/Regions.h"

#include "runsets/RunSets.h"

#include <algorithm>
#include <numeric>

namespace {

// A horizontal run of equal pixels, [Left, Right) of row Y.
struct Run {
    int Y;
    int Left;
    int Right;
};

// The runs of `wanted` pixels, row by row.
std::vector<Run> RunsOf(const InkMask& mask, std::uint8_t wanted) {
    std::vector<Run> runs;
    for (int y = 0; y < mask.Height; ++y) {
        const std::uint8_t* row = mask.Ink.data() + mask.Index(0, y);
        for (int x = 0; x < mask.Width;) {
            if (row[x] != wanted) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < mask.Width && row[x] == wanted)
                ++x;
            runs.push_back({y, left, x});
        }
    }
    return runs;
}

// Joins each run with the runs of the row above that touch it: along an edge, or with
// `diagonal` also across a corner. Both rows' runs go left to right, so one pass serves.
void JoinTouchingRuns(const std::vector<Run>& runs, bool diagonal, RunSets& sets) {
    const int reach = diagonal ? 1 : 0;
    std::size_t aboveBegin = 0, aboveEnd = 0;
    for (std::size_t rowBegin = 0; rowBegin < runs.size();) {
        const int y = runs[rowBegin].Y;
        std::size_t rowEnd = rowBegin;
        while (rowEnd < runs.size() && runs[rowEnd].Y == y)
            ++rowEnd;
        if (aboveEnd > aboveBegin && runs[aboveBegin].Y == y - 1) {
            std::size_t first = aboveBegin;
            for (std::size_t i = rowBegin; i < rowEnd; ++i) {
                while (first < aboveEnd && runs[first].Right + reach <= runs[i].Left)
                    ++first;
                for (std::size_t j = first; j < aboveEnd && runs[j].Left < runs[i].Right + reach;
                     ++j)
                    sets.Join(int(i), int(j));
            }
        }
        aboveBegin = rowBegin, aboveEnd = rowEnd;
        rowBegin = rowEnd;
    }
}

} // namespace

void ForEachRegion(const InkMask& mask, bool value,
                   const std::function<void(const Region&)>& visit) {
    const std::vector<Run> runs = RunsOf(mask, value ? 1 : 0);
    RunSets sets(runs.size());
    // Ink spreads across corners; paper only across edges, as the colouring fill spreads.
    JoinTouchingRuns(runs, value, sets);

    // The runs of each region together, regions in the order of their roots.
    std::vector<int> root(runs.size()), start(runs.size() + 1, 0);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        root[i] = sets.Root(int(i));
        ++start[std::size_t(root[i]) + 1];
    }
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<int> byRegion(runs.size()), next(start.begin(), start.end() - 1);
    for (std::size_t i = 0; i < runs.size(); ++i)
        byRegion[std::size_t(next[std::size_t(root[i])]++)] = int(i);

    std::vector<int> pixels;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        if (root[r] != int(r))
            continue;
        pixels.clear();
        int left = mask.Width, right = -1, top = mask.Height, bottom = -1;
        for (int k = start[r]; k < start[r + 1]; ++k) {
            const Run& run = runs[std::size_t(byRegion[std::size_t(k)])];
            left = std::min(left, run.Left), right = std::max(right, run.Right - 1);
            top = std::min(top, run.Y), bottom = std::max(bottom, run.Y);
            const int first = int(mask.Index(run.Left, run.Y));
            for (int i = 0; i < run.Right - run.Left; ++i)
                pixels.push_back(first + i);
        }
        const bool touchesBorder =
            left == 0 || top == 0 || right == mask.Width - 1 || bottom == mask.Height - 1;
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
