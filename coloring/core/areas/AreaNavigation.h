#pragma once

#include "areas/AreaMap.h"

#include <QPoint>

#include <optional>
#include <vector>

enum class AreaStep { Left, Right, Up, Down };

// The area whose anchor lies nearest the point; none when there is no area.
std::optional<int> AreaNearest(const std::vector<PictureArea>& areas, QPoint point);

// The nearest area that way from area from: among the anchors beyond from's anchor in that
// direction, the one with the least distance along it plus twice the distance across it, so an
// area straight ahead wins over a nearer one far to the side. None when no anchor lies that way.
std::optional<int> AreaToward(const std::vector<PictureArea>& areas, int from, AreaStep step);

// The areas as one reads: anchors from the top row down, each row from left to right.
std::vector<int> AreasInReadingOrder(const std::vector<PictureArea>& areas);
