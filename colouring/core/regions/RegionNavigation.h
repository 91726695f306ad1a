#pragma once

#include "regions/RegionMap.h"

#include <QPoint>

#include <optional>
#include <vector>

enum class RegionStep { Left, Right, Up, Down };

// The region whose anchor lies nearest the point; none when there is no region.
std::optional<int> RegionNearest(const std::vector<PictureRegion>& regions, QPoint point);

// The nearest region that way from region from: among the anchors beyond from's anchor in that
// direction, the one with the least distance along it plus twice the distance across it, so an
// region straight ahead wins over a nearer one far to the side. None when no anchor lies that way.
std::optional<int> RegionToward(const std::vector<PictureRegion>& regions, int from,
                                RegionStep step);

// The regions as one reads: anchors from the top row down, each row from left to right.
std::vector<int> RegionsInReadingOrder(const std::vector<PictureRegion>& regions);
