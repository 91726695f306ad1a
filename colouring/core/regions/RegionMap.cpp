#include "regions/RegionMap.h"

#include "runsets/RunSets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace {

// A run of one fillable colour on one row, while the regions are being found.
struct RawRun {
    int Left;
    int Right;
    TColor Color;
};

TColor ColorAt(const uchar* bgr) {
    return TColor(bgr[2]) | TColor(bgr[1]) << 8 | TColor(bgr[0]) << 16;
}

bool SamePixel(const uchar* a, const uchar* b) {
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

// Where the run of pixel x's colour ends on a row of width pixels. Past its first few pixels a
// run is compared eight pixels, three words, at a time.
int RunEnd(const uchar* row, int x, int width) {
    constexpr int Block = 8;
    const uchar* first = row + qsizetype(x) * 3;
    int end = x + 1;
    for (; end < width && end < x + Block; ++end)
        if (!SamePixel(first, row + qsizetype(end) * 3))
            return end;
    if (end + Block <= width) {
        std::array<std::uint64_t, 3> pattern;
        auto* bytes = reinterpret_cast<uchar*>(pattern.data());
        for (int i = 0; i < Block; ++i)
            std::memcpy(bytes + i * 3, first, 3);
        for (; end + Block <= width; end += Block) {
            std::array<std::uint64_t, 3> block;
            std::memcpy(block.data(), row + qsizetype(end) * 3, sizeof block);
            if (block != pattern)
                break;
        }
    }
    while (end < width && SamePixel(first, row + qsizetype(end) * 3))
        ++end;
    return end;
}

// Tells which runs hold the bottom row of a TinyRegionSide square of their colour. Such a square is
// one colour and edge-connected, so it lies wholly in the run's region. Column x of a row is kept
// with how many rows up to this one end TinyRegionSide pixels of one colour there (at most
// TinyRegionSide), as stacks of columns alike, so a row costs its runs, not its pixels.
class SquareFinder {
public:
    void NextRow() {
        std::swap(above_, here_);
        here_.clear();
        next_ = 0;
    }

    // Runs of a row come left to right.
    bool Holds(const RawRun& run) {
        const int right = run.Right;
        int x = run.Left + TinyRegionSide - 1;
        bool holds = false;
        while (x < right) {
            while (next_ < above_.size() && above_[next_].Right <= x)
                ++next_;
            int end = right, height = 1;
            if (next_ < above_.size()) {
                const Stack& above = above_[next_];
                if (above.Left <= x) {
                    end = std::min(right, above.Right);
                    if (above.Color == run.Color)
                        height = std::min(above.Height + 1, TinyRegionSide);
                } else {
                    end = std::min(right, above.Left);
                }
            }
            Append({x, end, run.Color, height});
            holds = holds || height == TinyRegionSide;
            x = end;
        }
        return holds;
    }

private:
    struct Stack {
        int Left;
        int Right; // exclusive
        TColor Color;
        int Height;
    };

    void Append(const Stack& stack) {
        if (!here_.empty()) {
            Stack& last = here_.back();
            if (last.Right == stack.Left && last.Color == stack.Color &&
                last.Height == stack.Height) {
                last.Right = stack.Right;
                return;
            }
        }
        here_.push_back(stack);
    }

    std::vector<Stack> above_;
    std::vector<Stack> here_;
    std::size_t next_ = 0;
};

struct RegionSums {
    TColor Color = 0;
    qint64 Pixels = 0;
    double SumX = 0;
    double SumY = 0;
    int Left = std::numeric_limits<int>::max();
    int Top = std::numeric_limits<int>::max();
    int Right = std::numeric_limits<int>::min(); // exclusive
    int Bottom = std::numeric_limits<int>::min();
    bool InPicture = false;
};

} // namespace

RegionMap RegionMap::Find(const QImage& bgr, const TRect& pictureRect) {
    RegionMap map;
    const int width = bgr.width(), height = bgr.height();
    map.height_ = std::max(height, 0);
    map.rowStart_.assign(std::size_t(map.height_) + 1, 0);
    if (bgr.isNull() || bgr.format() != QImage::Format_BGR888)
        return map;

    std::vector<RawRun> runs;
    std::vector<std::size_t> rowStart{0};
    std::vector<bool> holds;
    SquareFinder squares;
    for (int y = 0; y < height; ++y) {
        squares.NextRow();
        const uchar* row = bgr.constScanLine(y);
        for (int x = 0; x < width;) {
            const uchar* first = row + qsizetype(x) * 3;
            const int end = RunEnd(row, x, width);
            const TColor color = ColorAt(first);
            if (IsFillable(color)) {
                runs.push_back({x, end, color});
                holds.push_back(end - x >= TinyRegionSide && squares.Holds(runs.back()));
            }
            x = end;
        }
        rowStart.push_back(runs.size());
    }

    // Runs of one colour on neighbouring rows that share a column are one region.
    RunSets sets(runs.size());
    for (int y = 1; y < height; ++y) {
        std::size_t above = rowStart[y - 1], here = rowStart[y];
        const std::size_t aboveEnd = rowStart[y], hereEnd = rowStart[y + 1];
        while (above < aboveEnd && here < hereEnd) {
            const RawRun& a = runs[above];
            const RawRun& b = runs[here];
            if (a.Left < b.Right && b.Left < a.Right && a.Color == b.Color)
                sets.Join(int(above), int(here));
            if (a.Right <= b.Right)
                ++above;
            else
                ++here;
        }
    }

    // Only a set that holds a square can be listed: sums are kept for those sets alone, which
    // even a photograph, a speck of a set per pixel, has few of.
    std::vector<bool> rootHolds(runs.size(), false);
    for (std::size_t i = 0; i < runs.size(); ++i)
        if (holds[i])
            rootHolds[sets.Root(int(i))] = true;
    std::unordered_map<int, int> sumsOfRoot;
    std::vector<RegionSums> sums;
    for (int y = 0; y < height; ++y) {
        for (std::size_t i = rowStart[y]; i < rowStart[y + 1]; ++i) {
            const int root = sets.Root(int(i));
            if (!rootHolds[root])
                continue;
            const auto [at, added] = sumsOfRoot.try_emplace(root, int(sums.size()));
            if (added) {
                sums.push_back({});
                sums.back().Color = runs[i].Color;
            }
            RegionSums& s = sums[at->second];
            const RawRun& r = runs[i];
            const qint64 n = r.Right - r.Left;
            s.Pixels += n;
            s.SumX += double(qint64(r.Left) + r.Right - 1) * double(n) / 2;
            s.SumY += double(y) * double(n);
            s.Left = std::min(s.Left, r.Left);
            s.Right = std::max(s.Right, r.Right);
            s.Top = std::min(s.Top, y);
            s.Bottom = std::max(s.Bottom, y + 1);
            s.InPicture = s.InPicture || (y >= pictureRect.Top && y < pictureRect.Bottom &&
                                          r.Left < pictureRect.Right && pictureRect.Left < r.Right);
        }
    }

    // The listed regions, numbered in the order their first pixel comes.
    std::vector<int> listed(sums.size(), -1);
    qint64 listedRuns = 0;
    for (std::size_t i = 0; i < sums.size(); ++i) {
        const RegionSums& s = sums[i];
        if (!s.InPicture)
            continue;
        listed[i] = int(map.regions_.size());
        PictureRegion region;
        region.Color = s.Color;
        region.Bounds = QRect(QPoint(s.Left, s.Top), QPoint(s.Right - 1, s.Bottom - 1));
        region.Pixels = s.Pixels;
        map.regions_.push_back(region);
    }
    // The region of run i, or -1.
    const auto regionOf = [&](std::size_t i) {
        const int root = sets.Root(int(i));
        if (!rootHolds[root])
            return -1;
        return listed[sumsOfRoot.at(root)];
    };
    for (std::size_t i = 0; i < runs.size(); ++i)
        listedRuns += regionOf(i) >= 0;

    // Each anchor: the pixel inside the picture rectangle nearest the region's centre of mass.
    std::vector<double> bestDistance(map.regions_.size(), std::numeric_limits<double>::infinity());
    map.runs_.reserve(std::size_t(listedRuns));
    for (int y = 0; y < height; ++y) {
        for (std::size_t i = rowStart[y]; i < rowStart[y + 1]; ++i) {
            const int id = regionOf(i);
            if (id < 0)
                continue;
            const RawRun& r = runs[i];
            map.runs_.push_back({r.Left, r.Right, id});
            const int left = std::max(r.Left, pictureRect.Left);
            const int right = std::min(r.Right, pictureRect.Right);
            if (y < pictureRect.Top || y >= pictureRect.Bottom || left >= right)
                continue;
            const RegionSums& s = sums[sumsOfRoot.at(sets.Root(int(i)))];
            const double cx = s.SumX / double(s.Pixels), cy = s.SumY / double(s.Pixels);
            const int x = std::clamp(int(std::lround(cx)), left, right - 1);
            const double distance = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (distance < bestDistance[id]) {
                bestDistance[id] = distance;
                map.regions_[id].Anchor = QPoint(x, y);
            }
        }
        map.rowStart_[y + 1] = map.runs_.size();
    }
    return map;
}

std::span<const RegionRun> RegionMap::Row(int y) const {
    if (y < 0 || y >= height_)
        return {};
    return std::span<const RegionRun>(runs_.data() + rowStart_[y], rowStart_[y + 1] - rowStart_[y]);
}

std::optional<int> RegionMap::RegionAt(QPoint p) const {
    const std::span<const RegionRun> row = Row(p.y());
    const auto after = std::upper_bound(row.begin(), row.end(), p.x(),
                                        [](int x, const RegionRun& run) { return x < run.Left; });
    if (after == row.begin())
        return std::nullopt;
    const RegionRun& run = *(after - 1);
    if (p.x() >= run.Right)
        return std::nullopt;
    return run.Region;
}
