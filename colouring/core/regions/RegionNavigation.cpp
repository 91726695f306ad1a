/*
 * Picks regions by their anchors alone, ignoring bounds and size. Results are indices into the
 * vector passed in, so they hold only while its order stays the same. Nearness to a point is
 * squared distance, a step in a direction uses a weighted cost, and reading order is a sort by
 * row, then column.
 */
#include "regions/RegionNavigation.h"

#include <algorithm>
#include <numeric>
#include <tuple>

std::optional<int> RegionNearest(const std::vector<PictureRegion>& regions, QPoint point) {
    std::optional<int> nearest;
    qint64 best = 0;
    for (int i = 0; i < int(regions.size()); ++i) {
        const QPoint d = regions[i].Anchor - point;
        const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
        // The strict comparison lets the lowest index win a tie.
        if (!nearest || distance < best) {
            nearest = i;
            best = distance;
        }
    }
    return nearest;
}

std::optional<int> RegionToward(const std::vector<PictureRegion>& regions, int from,
                                RegionStep step) {
    if (from < 0 || from >= int(regions.size()))
        return std::nullopt;
    const QPoint origin = regions[from].Anchor;
    std::optional<int> toward;
    std::tuple<qint64, qint64> best{};
    for (int i = 0; i < int(regions.size()); ++i) {
        const QPoint d = regions[i].Anchor - origin;
        qint64 along = 0, across = 0;
        switch (step) {
        case RegionStep::Left:
            along = -d.x(), across = d.y();
            break;
        case RegionStep::Right:
            along = d.x(), across = d.y();
            break;
        case RegionStep::Up:
            along = -d.y(), across = d.x();
            break;
        case RegionStep::Down:
            along = d.y(), across = d.x();
            break;
        }
        // This also drops the starting region itself, whose distance along is 0.
        if (along <= 0)
            continue;
        // An anchor 10 along and 20 across costs 50 and loses to one 40 straight ahead, which
        // costs 40. At equal cost the smaller distance along wins, then the lower index.
        const std::tuple<qint64, qint64> cost{along + 2 * std::abs(across), along};
        if (!toward || cost < best) {
            toward = i;
            best = cost;
        }
    }
    return toward;
}

std::vector<int> RegionsInReadingOrder(const std::vector<PictureRegion>& regions) {
    std::vector<int> order(regions.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QPoint pa = regions[a].Anchor, pb = regions[b].Anchor;
        return std::tuple(pa.y(), pa.x()) < std::tuple(pb.y(), pb.x());
    });
    return order;
}
