#pragma once

#include <QImage>

#include <vector>

// What a template holds, for comparing two of them: the share of its pixels that are ink, and the
// sizes of its white regions as Pinsola's fill finds them (4-connected) of at least minShare of the
// picture, largest first.
double InkShare(const QImage& picture);
std::vector<int> WhiteRegions(const QImage& picture, double minShare = 0.0002);
