/*
 * Shrinks a grey page by area averaging while its rows stream in. The constructor works out the
 * shares for both axes once; Add averages a row across and adds it, weighted, to the sums of the
 * result rows it touches, and FinishRow turns sums into pixels once a result row's last page row
 * is in. Rows must come in page order, since added_ alone tells which one is at hand.
 */
#include "cleaning/BoxDownscale.h"

#include <algorithm>
#include <cmath>

namespace {

using Share = BoxDownscale::Share;

// Five source pixels into two results give a span of 2.5: the first result takes pixels 0 and 1
// whole and half of 2, as 26214, 26214 and 13107. That totals 65535, so the first share gets the
// missing 1.
std::vector<std::vector<Share>> SharesAlong(int sourceLength, int resultLength) {
    std::vector<std::vector<Share>> shares(static_cast<std::size_t>(resultLength));
    const double span = double(sourceLength) / resultLength;
    for (int i = 0; i < resultLength; ++i) {
        const double from = i * span, to = (i + 1) * span;
        std::vector<Share>& list = shares[std::size_t(i)];
        std::int64_t given = 0;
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

BoxDownscale::BoxDownscale(QSize pageSize, QSize size)
    : across_(SharesAlong(pageSize.width(), size.width())),
      down_(SharesAlong(pageSize.height(), size.height())), narrow_(std::size_t(size.width())),
      sums_(2 * std::size_t(size.width()), 0), result_(size, QImage::Format_Grayscale8) {}

void BoxDownscale::Add(const uchar* row) {
    // Across first, into 16.16 fixed point.
    for (std::size_t x = 0; x < narrow_.size(); ++x) {
        std::uint32_t sum = 0;
        for (const Share& share : across_[x])
            sum += row[share.Source] * share.Weight;
        narrow_[x] = sum;
    }
    // A page row goes into the result rows it overlaps: at most two, since each result row
    // spans at least one page row.
    for (int r = finished_; r < result_.height() && r <= finished_ + 1; ++r)
        for (const Share& share : down_[std::size_t(r)])
            if (share.Source == added_) {
                // The two rows in the making are neighbours, so parity gives each its own half of
                // sums_.
                std::uint64_t* sum = sums_.data() + std::size_t(r % 2) * narrow_.size();
                for (std::size_t x = 0; x < narrow_.size(); ++x)
                    sum[x] += std::uint64_t(narrow_[x]) * share.Weight;
            }
    ++added_;
    while (finished_ < result_.height() && down_[std::size_t(finished_)].back().Source < added_)
        FinishRow(finished_++);
}

void BoxDownscale::FinishRow(int row) {
    std::uint64_t* sum = sums_.data() + std::size_t(row % 2) * narrow_.size();
    uchar* out = result_.scanLine(row);
    for (std::size_t x = 0; x < narrow_.size(); ++x) {
        // Both axes' weights total 65536, so sums are scaled by 2^32; adding half of that rounds
        // to nearest.
        out[x] = uchar((sum[x] + (std::uint64_t(1) << 31)) >> 32);
        // The result row two further down reuses this half.
        sum[x] = 0;
    }
}
