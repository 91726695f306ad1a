#pragma once

#include "types/TColor.h"
#include "types/TRect.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>
#include <span>
#include <vector>

// An area is what one click fills: the pixels of one colour that is no outline, connected through
// their edges. Only the areas a key can reach are listed: those with a pixel inside the picture
// rectangle and room for a square of TinyAreaSide x TinyAreaSide pixels of their own. Smaller ones
// (specks, slivers, the gaps of one or two pixels between lines) are too small to click on
// purpose; the mouse still fills them.
inline constexpr int TinyAreaSide = 5;

struct PictureArea {
    TColor Color = 0;
    // The area's pixel inside the picture rectangle nearest its centre of mass: where a key fills
    // it, and where it lies for the arrow keys.
    QPoint Anchor;
    QRect Bounds;
    qint64 Pixels = 0;
};

// One run of a listed area's pixels on one row: columns Left up to, not including, Right.
struct AreaRun {
    int Left = 0;
    int Right = 0;
    int Area = 0;
};

class AreaMap {
public:
    AreaMap() = default;
    // The areas of a blue-green-red image, such as the drawing area's bitmap.
    static AreaMap Find(const QImage& bgr, const TRect& pictureRect);

    const std::vector<PictureArea>& Areas() const { return areas_; }
    int Count() const { return int(areas_.size()); }
    // The listed area that holds pixel p, if any.
    std::optional<int> AreaAt(QPoint p) const;
    // The runs of listed areas on row y, left to right.
    std::span<const AreaRun> Row(int y) const;

private:
    std::vector<PictureArea> areas_;
    std::vector<AreaRun> runs_;
    std::vector<std::size_t> rowStart_; // one more than rows: where each row's runs begin
    int height_ = 0;
};
