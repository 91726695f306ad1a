#pragma once

#include <QPointF>
#include <QSize>

#include <array>
#include <optional>
#include <vector>

// The geometry of a sheet of paper seen in perspective: its sides as straight lines, its corners,
// and the proportions and size of the rectangle it straightens into.

// The points with a·x + b·y = c, where a² + b² = 1.
struct StraightLine {
    double A = 0, B = 1, C = 0;
    double DistanceTo(QPointF p) const;
};

// The line most of the points lie on: of the lines through two of them, the one the most points
// lie within tolerance of, fitted again by least squares to those points alone, so that points
// off the line (a shadow's edge, a corner that is cut off) do not pull it. Empty for fewer than two
// distinct points; inliers, when given, gets how many points lie on it.
std::optional<StraightLine> FitLine(const std::vector<QPointF>& points, double tolerance,
                                    int* inliers = nullptr);

// Where two lines cross; empty when they are about parallel.
std::optional<QPointF> Crossing(const StraightLine& first, const StraightLine& second);

// A four-sided shape's corners in order around it: top left, top right, bottom right and bottom
// left of the sheet.
using Quad = std::array<QPointF, 4>;

double QuadArea(const Quad& quad);
// Every corner turns the same way and lies between degrees and 180 - degrees.
bool IsConvexWithAngles(const Quad& quad, double degrees);

// The proportions (width over height) of a rectangle seen in perspective.
struct Proportions {
    double Measured = 1;
    // Told by a perspective a camera makes, with a focal length near the one expected; else by
    // the sides' lengths, or a perspective of corners moved in no camera's way.
    bool Certain = false;
};

// The proportions of the rectangle whose picture in perspective is quad, taken by a camera looking
// through `centre` whose focal length is about `focal` pixels (Zhang and He's whiteboard method,
// with the focal length the picture's vanishing points give where they give one near it); the
// proportions of the quad's sides where that strays far from them.
Proportions RectangleProportions(const Quad& quad, QPointF centre, double focal);

// The sheet's proportions: certain ones near A4's (1:√2) or US Letter's (8.5:11), upright or
// across, become exactly the nearer one's. Uncertain ones near A4's become A4's, the paper this
// program's users print on, and only ones close to Letter's become Letter's. Others stay as
// measured.
double SheetProportions(const Proportions& proportions);

// The straightened sheet of these proportions: as many pixels along each side as the quad's longer
// side of that direction has, made smaller where needed to fit into atMost and to hold at most
// maxPixels.
QSize StraightenedSize(const Quad& quad, double proportions, QSize atMost, qint64 maxPixels);
