/*
 * Resizes a grey picture by making each result pixel the average of the page area it covers, with
 * pixels on the border counted by the part inside. SharesAlong works out the weights once for each
 * axis; AreaAverage applies them across the rows and then down the columns, in whole numbers, and
 * rounds only at the end.
 */
#include "cleaning/AreaAverage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// How much of each page pixel along one axis goes into each result pixel, in 1/65536ths of the
// result pixel's value.
struct Share {
    int Source;
    std::uint32_t Weight;
};

// For 5 pixels into 2, span is 2.5 and the first result pixel takes 26214, 26214 and 13107. That
// is 65535 in all, so the missing 1 goes to the first of the largest shares.
std::vector<std::vector<Share>> SharesAlong(int sourceLength, int resultLength) {
    std::vector<std::vector<Share>> shares(static_cast<std::size_t>(resultLength));
    const double span = double(sourceLength) / resultLength;
    for (int i = 0; i < resultLength; ++i) {
        const double from = i * span, to = (i + 1) * span;
        std::vector<Share>& list = shares[std::size_t(i)];
        std::int64_t given = 0;
        // The limit at sourceLength matters when rounding puts the last end just past the page,
        // which would add a pixel that does not exist.
        for (int s = int(from); s < std::min(sourceLength, int(std::ceil(to))); ++s) {
            const double overlap = std::min(to, s + 1.0) - std::max(from, double(s));
            list.push_back({s, std::uint32_t(std::lround(overlap / span * 65536))});
            given += list.back().Weight;
        }
        // Rounding leftovers go to the largest share, so that paper stays exactly paper.
        auto largest =
            std::max_element(list.begin(), list.end(),
                             [](const Share& a, const Share& b) { return a.Weight < b.Weight; });
        largest->Weight = std::uint32_t(std::int64_t(largest->Weight) + 65536 - given);
    }
    return shares;
}

} // namespace

QImage AreaAverage(const QImage& grey, QSize size) {
    const auto across = SharesAlong(grey.width(), size.width());
    const auto down = SharesAlong(grey.height(), size.height());
    // Rows first, into 16.16 fixed point; then whole rows are added together going down.
    std::vector<std::uint32_t> narrow(std::size_t(size.width()) * grey.height());
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* in = grey.constScanLine(y);
        std::uint32_t* out = narrow.data() + std::size_t(y) * size.width();
        for (int x = 0; x < size.width(); ++x) {
            // The weights add up to 65536, so the sum is at most 255 * 65536 and fits in 32 bits.
            std::uint32_t sum = 0;
            for (const Share& share : across[std::size_t(x)])
                sum += in[share.Source] * share.Weight;
            out[x] = sum;
        }
    }
    QImage result(size, QImage::Format_Grayscale8);
    // The second weighting brings the scale to 2^32, which needs 64 bits.
    std::vector<std::uint64_t> row(std::size_t(size.width()));
    for (int y = 0; y < size.height(); ++y) {
        std::fill(row.begin(), row.end(), 0);
        for (const Share& share : down[std::size_t(y)]) {
            const std::uint32_t* in = narrow.data() + std::size_t(share.Source) * size.width();
            for (int x = 0; x < size.width(); ++x)
                row[std::size_t(x)] += std::uint64_t(in[x]) * share.Weight;
        }
        // Adding half of 2^32 before the shift rounds to the nearest level; white comes to 255 *
        // 2^32 and stays 255.
        uchar* out = result.scanLine(y);
        for (int x = 0; x < size.width(); ++x)
            out[x] = uchar((row[std::size_t(x)] + (std::uint64_t(1) << 31)) >> 32);
    }
    return result;
}
