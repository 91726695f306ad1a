#pragma once

#include <QImage>

#include <vector>

// What a template holds, for comparing two of them: the share of its pixels that are ink, and the
// sizes of its white regions as Pinsola's fill finds them (4-connected) of at least minShare of the
// picture, largest first.
double InkShare(const QImage& picture);
std::vector<int> WhiteRegions(const QImage& picture, double minShare = 0.0002);

// How many of a reference's white regions of at least minShare of the picture a template made of
// the same drawing keeps: one of its white regions lies more than half in the reference's region
// and covers at least a third of it (lines made two pixels wide halve a channel two pixels wide),
// so that two regions run together keep at most one. A template of another size is compared
// scaled to the reference's. Lost lists the pixels of the regions lost.
struct KeptRegions {
    int Kept = 0;
    int Total = 0;
    std::vector<int> Lost;
};
KeptRegions RegionsKept(const QImage& reference, const QImage& made, double minShare = 0.0002);
