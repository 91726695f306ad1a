/*
 * Measures finished templates by their ink and by the connected white areas between it. The
 * pictures are first reduced to ink or paper, and the areas are then found by ForEachRegion. To
 * compare two pictures, each pixel is labelled with its white area in both, and the labels are
 * counted against each other.
 */
#include "TemplateMeasures.h"

#include "cleaning/InkMask.h"
#include "cleaning/Regions.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace {

InkMask InkOf(const QImage& picture) {
    InkMask mask(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            mask.Set(x, y, qGray(picture.pixel(x, y)) < 128);
    return mask;
}

} // namespace

double InkShare(const QImage& picture) {
    const InkMask mask = InkOf(picture);
    return double(std::count(mask.Ink.begin(), mask.Ink.end(), 1)) / double(mask.Ink.size());
}

std::vector<int> WhiteRegions(const QImage& picture, double minShare) {
    const InkMask mask = InkOf(picture);
    // The share is of the whole picture, ink included, not of its white part.
    const double least = minShare * double(mask.Ink.size());
    std::vector<int> sizes;
    ForEachRegion(mask, false, [&](const Region& region) {
        if (double(region.Pixels.size()) >= least)
            sizes.push_back(int(region.Pixels.size()));
    });
    std::sort(sizes.begin(), sizes.end(), std::greater<>());
    return sizes;
}

namespace {

// The white area each pixel belongs to, -1 for ink, and each area's size.
std::vector<int> WhiteLabels(const QImage& picture, std::vector<int>& sizes) {
    const InkMask mask = InkOf(picture);
    std::vector<int> labels(mask.Ink.size(), -1);
    ForEachRegion(mask, false, [&](const Region& region) {
        // The label is the area's coming index in sizes, so the size must be added after the
        // labels are set.
        for (const int i : region.Pixels)
            labels[std::size_t(i)] = int(sizes.size());
        sizes.push_back(int(region.Pixels.size()));
    });
    return labels;
}

} // namespace

KeptRegions RegionsKept(const QImage& reference, const QImage& made, double minShare) {
    // Fast scaling copies pixels without blending, so no new greys arise that the ink threshold
    // would have to judge.
    const QImage compared =
        made.size() == reference.size()
            ? made
            : made.scaled(reference.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    std::vector<int> referenceSizes, madeSizes;
    const std::vector<int> referenceLabels = WhiteLabels(reference, referenceSizes);
    std::vector<bool> lost(referenceSizes.size(), false);
    const std::vector<int> madeLabels = WhiteLabels(compared, madeSizes);
    std::vector<std::unordered_map<int, int>> overlaps(referenceSizes.size());
    for (std::size_t i = 0; i < referenceLabels.size(); ++i)
        if (referenceLabels[i] >= 0 && madeLabels[i] >= 0)
            ++overlaps[std::size_t(referenceLabels[i])][madeLabels[i]];
    const double least = minShare * double(referenceLabels.size());
    KeptRegions kept;
    for (std::size_t area = 0; area < referenceSizes.size(); ++area) {
        if (referenceSizes[area] < least)
            continue;
        ++kept.Total;
        lost[area] = true;
        // An area is kept if one made area covers at least a third of it and lies more than half
        // within it. With 900 pixels, a made area of 500 sharing 400 passes: 1200 >= 900 and 800 >
        // 500. If it has run into a neighbour to form 2000 pixels, sharing all 900 fails, as 1800
        // is not above 2000.
        for (const auto& [other, shared] : overlaps[area])
            if (3 * shared >= referenceSizes[area] && 2 * shared > madeSizes[std::size_t(other)]) {
                ++kept.Kept;
                lost[area] = false;
                break;
            }
    }
    for (std::size_t i = 0; i < referenceLabels.size(); ++i)
        if (referenceLabels[i] >= 0 && lost[std::size_t(referenceLabels[i])])
            kept.Lost.push_back(int(i));
    return kept;
}
