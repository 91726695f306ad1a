#include "TemplateMeasures.h"

#include "cleaning/InkMask.h"
#include "cleaning/Regions.h"

#include <algorithm>
#include <functional>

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
    const double least = minShare * double(mask.Ink.size());
    std::vector<int> sizes;
    ForEachRegion(mask, false, [&](const Region& region) {
        if (double(region.Pixels.size()) >= least)
            sizes.push_back(int(region.Pixels.size()));
    });
    std::sort(sizes.begin(), sizes.end(), std::greater<>());
    return sizes;
}
