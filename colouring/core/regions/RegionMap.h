#pragma once

#include "types/TColor.h"
#include "types/TRect.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>
#include <span>
#include <vector>

// A region is what one click fills: the pixels of one colour that is no outline, connected through
// their edges. Only the regions a key can reach are listed: those with a pixel inside the picture
// rectangle and room for a square of TinyRegionSide x TinyRegionSide pixels of their own. Smaller
// ones (specks, slivers, the gaps of one or two pixels between lines) are too small to click on
// purpose; the mouse still fills them.
inline constexpr int TinyRegionSide = 5;

struct PictureRegion {
    TColor Color = 0;
    // The region's pixel inside the picture rectangle nearest its centre of mass: where a key fills
    // it, and where it lies for the arrow keys.
    QPoint Anchor;
    QRect Bounds;
    qint64 Pixels = 0;
};

// One run of a listed region's pixels on one row: columns Left up to, not including, Right.
struct RegionRun {
    int Left = 0;
    int Right = 0;
    int Region = 0;
};

class RegionMap {
public:
    RegionMap() = default;
    // The regions of a blue-green-red image, such as the drawing area's bitmap.
    static RegionMap Find(const QImage& bgr, const TRect& pictureRect);

    const std::vector<PictureRegion>& Regions() const { return regions_; }
    int Count() const { return int(regions_.size()); }
    // The listed region that holds pixel p, if any.
    std::optional<int> RegionAt(QPoint p) const;
    // The runs of listed regions on row y, left to right.
    std::span<const RegionRun> Row(int y) const;

private:
    std::vector<PictureRegion> regions_;
    std::vector<RegionRun> runs_;
    std::vector<std::size_t> rowStart_; // one more than rows: where each row's runs begin
    int height_ = 0;
};
