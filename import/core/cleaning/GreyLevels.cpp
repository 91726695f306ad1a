/*
 * Counts the pixels of an 8-bit grey image by level, then works from those counts alone to tell
 * ink from paper. A threshold, such as the one OtsuThreshold picks, goes into TonesOf, and the
 * tones it returns feed ScaledThreshold and LooksLikePhoto. Nothing is kept between calls.
 */
#include "cleaning/GreyLevels.h"

#include <algorithm>

namespace {

// The grey level below which half of the pixels of [from, to] lie.
int MedianLevel(const GreyHistogram& histogram, int from, int to) {
    std::int64_t total = 0;
    for (int level = from; level <= to; ++level)
        total += histogram[std::size_t(level)];
    std::int64_t seen = 0;
    for (int level = from; level <= to; ++level) {
        seen += histogram[std::size_t(level)];
        if (2 * seen >= total)
            return level;
    }
    return to;
}

// The outer sixth or so of the range from ink to paper counts as near either end.
constexpr double EndShare = 0.15;
constexpr double PhotoMiddleShare = 0.2;

} // namespace

GreyHistogram HistogramOf(const QImage& grey) {
    GreyHistogram histogram{};
    const int width = grey.width();
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < width; ++x)
            ++histogram[line[x]];
    }
    return histogram;
}

std::optional<int> OtsuThreshold(const GreyHistogram& histogram) {
    double total = 0, sum = 0;
    for (int level = 0; level < 256; ++level) {
        total += double(histogram[std::size_t(level)]);
        sum += double(level) * double(histogram[std::size_t(level)]);
    }
    double darkCount = 0, darkSum = 0, best = -1;
    std::optional<int> threshold;
    for (int level = 0; level < 255; ++level) {
        darkCount += double(histogram[std::size_t(level)]);
        darkSum += double(level) * double(histogram[std::size_t(level)]);
        const double lightCount = total - darkCount;
        // An empty class has no mean and would divide by zero. With a single level every split is
        // skipped, so the result stays empty.
        if (darkCount == 0 || lightCount == 0)
            continue;
        const double difference = darkSum / darkCount - (sum - darkSum) / lightCount;
        const double between = darkCount * lightCount * difference * difference;
        // Ties keep the lowest level: with pixels only at 10 and 200, every split from 10 to 199
        // scores the same and 10 is returned.
        if (between > best) {
            best = between;
            threshold = level;
        }
    }
    return threshold;
}

std::optional<PageTones> TonesOf(const GreyHistogram& histogram, int threshold) {
    threshold = std::clamp(threshold, 0, 255);
    std::int64_t dark = 0, total = 0;
    for (int level = 0; level < 256; ++level) {
        total += histogram[std::size_t(level)];
        if (level <= threshold)
            dark += histogram[std::size_t(level)];
    }
    // This also catches an empty histogram and a threshold of 255, so both medians have pixels to
    // count and the share below never divides by zero.
    if (dark == 0 || dark == total)
        return std::nullopt;
    PageTones tones;
    tones.Ink = MedianLevel(histogram, 0, threshold);
    tones.Paper = MedianLevel(histogram, threshold + 1, 255);
    // With ink 20 and paper 220 the margin is 30, so levels 51 to 189 count as middle.
    const double margin = (tones.Paper - tones.Ink) * EndShare;
    std::int64_t middle = 0;
    for (int level = 0; level < 256; ++level)
        if (level > tones.Ink + margin && level < tones.Paper - margin)
            middle += histogram[std::size_t(level)];
    tones.MiddleShare = double(middle) / double(total);
    return tones;
}

int ScaledThreshold(const PageTones& tones, int threshold, double scale) {
    if (scale >= 1)
        return threshold;
    // With ink 20 and paper 220, a threshold of 90 rises to 120, while 150 stays.
    return std::max(threshold, (tones.Ink + tones.Paper) / 2);
}

bool LooksLikePhoto(const PageTones& tones) {
    return tones.MiddleShare > PhotoMiddleShare;
}
