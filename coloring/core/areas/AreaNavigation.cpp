/*
 * Chooses among picture areas by their anchors alone, for moving a mark with keys. Areas go in and
 * out as indices into the caller's vector, so a result holds only as long as that list does. Each
 * search is one pass over the list and keeps no state.
 */
#include "areas/AreaNavigation.h"

#include <algorithm>
#include <numeric>
#include <tuple>

std::optional<int> AreaNearest(const std::vector<PictureArea>& areas, QPoint point) {
    std::optional<int> nearest;
    qint64 best = 0;
    for (int i = 0; i < int(areas.size()); ++i) {
        const QPoint d = areas[i].Anchor - point;
        const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
        // The strict comparison keeps the lower index when two anchors are equally near.
        if (!nearest || distance < best) {
            nearest = i;
            best = distance;
        }
    }
    return nearest;
}

std::optional<int> AreaToward(const std::vector<PictureArea>& areas, int from, AreaStep step) {
    if (from < 0 || from >= int(areas.size()))
        return std::nullopt;
    const QPoint origin = areas[from].Anchor;
    std::optional<int> toward;
    std::tuple<qint64, qint64> best{};
    for (int i = 0; i < int(areas.size()); ++i) {
        const QPoint d = areas[i].Anchor - origin;
        qint64 along = 0, across = 0;
        switch (step) {
        case AreaStep::Left:
            along = -d.x(), across = d.y();
            break;
        case AreaStep::Right:
            along = d.x(), across = d.y();
            break;
        case AreaStep::Up:
            along = -d.y(), across = d.x();
            break;
        case AreaStep::Down:
            along = d.y(), across = d.x();
            break;
        }
        // This also drops from itself, whose along is 0.
        if (along <= 0)
            continue;
        // An anchor 10 ahead costs 10 and beats one 4 ahead and 5 aside, which costs 4 + 2 * 5 =
        // 14. At equal cost the smaller along wins: 4 ahead and 3 aside also costs 10 and goes
        // before the first.
        const std::tuple<qint64, qint64> cost{along + 2 * std::abs(across), along};
        if (!toward || cost < best) {
            toward = i;
            best = cost;
        }
    }
    return toward;
}

std::vector<int> AreasInReadingOrder(const std::vector<PictureArea>& areas) {
    std::vector<int> order(areas.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QPoint pa = areas[a].Anchor, pb = areas[b].Anchor;
        // Rows are exact y values: an anchor at x 200, y 10 comes before one at x 5, y 11.
        return std::tuple(pa.y(), pa.x()) < std::tuple(pb.y(), pb.x());
    });
    return order;
}
