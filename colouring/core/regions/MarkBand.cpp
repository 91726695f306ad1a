/*
 * Finds the focus band by arithmetic on row spans, without visiting single pixels. Each row's
 * spans of the region are kept beside copies shortened at both ends. Intersecting the shortened
 * copies over a window of rows gives the interior, and subtracting that from the row's own spans
 * leaves the edge. Neighbouring rows with equal edges share one group of rectangles.
 */
#include "regions/MarkBand.h"

#include <algorithm>

namespace {

struct Span {
    int Left;
    int Right; // exclusive
    bool operator==(const Span&) const = default;
};
using Spans = std::vector<Span>;

// Both lists must run left to right without overlaps: the span that ends first can meet nothing
// further, so only its index advances.
Spans Intersect(const Spans& a, const Spans& b) {
    Spans both;
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const int left = std::max(a[i].Left, b[j].Left);
        const int right = std::min(a[i].Right, b[j].Right);
        if (left < right)
            both.push_back({left, right});
        if (a[i].Right <= b[j].Right)
            ++i;
        else
            ++j;
    }
    return both;
}

Spans Subtract(const Spans& a, const Spans& b) {
    Spans rest;
    std::size_t j = 0;
    for (Span s : a) {
        // Later spans of a start further right, so these are finished for good; k looks ahead
        // separately because one span of b may reach into several of a.
        while (j < b.size() && b[j].Right <= s.Left)
            ++j;
        for (std::size_t k = j; k < b.size() && b[k].Left < s.Right; ++k) {
            if (b[k].Left > s.Left)
                rest.push_back({s.Left, b[k].Left});
            s.Left = std::max(s.Left, b[k].Right);
        }
        if (s.Left < s.Right)
            rest.push_back(s);
    }
    return rest;
}

} // namespace

std::vector<QRect> MarkBand(const RegionMap& map, int region, int thickness) {
    std::vector<QRect> band;
    if (region < 0 || region >= map.Count() || thickness < 1)
        return band;
    const QRect bounds = map.Regions()[region].Bounds;
    const int top = bounds.top(), rows = bounds.height();

    // The region's spans per row, and the same shrunk by thickness at both ends.
    const auto rowCount = std::size_t(rows);
    std::vector<Spans> own(rowCount), shrunk(rowCount);
    for (int r = 0; r < rows; ++r) {
        for (const RegionRun& run : map.Row(top + r)) {
            if (run.Region != region)
                continue;
            own[r].push_back({run.Left, run.Right});
            // With thickness 6, a run 0 to 20 shrinks to 6 to 14, while one of 12 pixels has no
            // interior and stays wholly edge.
            if (run.Right - run.Left > 2 * thickness)
                shrunk[r].push_back({run.Left + thickness, run.Right - thickness});
        }
    }

    Spans previous;
    int groupTop = 0;
    const auto flush = [&](int end) {
        for (const Span& s : previous)
            band.emplace_back(s.Left, top + groupTop, s.Right - s.Left, end - groupTop);
    };
    for (int r = 0; r < rows; ++r) {
        // Inside: thickness pixels of the region on every side, rows above and below included.
        Spans inside;
        // Rows too near the top or bottom of the bounds lack a full window and stay all edge; the
        // test also keeps the indices in range.
        if (r >= thickness && r + thickness < rows) {
            inside = shrunk[r - thickness];
            for (int k = r - thickness + 1; k <= r + thickness && !inside.empty(); ++k)
                inside = Intersect(inside, shrunk[k]);
        }
        Spans edge = Subtract(own[r], inside);
        if (edge != previous) {
            flush(r);
            previous = std::move(edge);
            groupTop = r;
        }
    }
    flush(rows);
    return band;
}
