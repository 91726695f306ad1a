#include "cleaning/SheetGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double A4 = 210.0 / 297.0, Letter = 8.5 / 11.0;
// Certain proportions are a paper size within half the way to the other size; uncertain ones are
// A4 within this share of it (a slanted photo makes that much of corners moved by hand), Letter
// only within the certain share.
constexpr double CertainShare = 0.045, UncertainA4Share = 0.12;
// The perspective's own proportions count unless they stray this far from the sides' lengths.
constexpr double PerspectiveStray = 0.2;
// A focal length within this factor of the one expected is a camera's.
constexpr double FocalFactor = 2;

double Length(QPointF v) {
    return std::hypot(v.x(), v.y());
}

double Cross(QPointF a, QPointF b) {
    return a.x() * b.y() - a.y() * b.x();
}

// The least-squares line through points: through their mean, along their main direction.
std::optional<StraightLine> LeastSquares(const std::vector<QPointF>& points) {
    if (points.size() < 2)
        return std::nullopt;
    QPointF mean;
    for (const QPointF& p : points)
        mean += p;
    mean /= double(points.size());
    double xx = 0, xy = 0, yy = 0;
    for (const QPointF& p : points) {
        const QPointF d = p - mean;
        xx += d.x() * d.x(), xy += d.x() * d.y(), yy += d.y() * d.y();
    }
    if (xx + yy <= 0)
        return std::nullopt;
    // The normal is the direction of least spread.
    const double angle = 0.5 * std::atan2(2 * xy, xx - yy) + M_PI / 2;
    StraightLine line{std::cos(angle), std::sin(angle), 0};
    line.C = line.A * mean.x() + line.B * mean.y();
    return line;
}

struct Vector3 {
    double X, Y, Z;
    Vector3 operator-(const Vector3& o) const { return {X - o.X, Y - o.Y, Z - o.Z}; }
    Vector3 operator*(double k) const { return {X * k, Y * k, Z * k}; }
    double Dot(const Vector3& o) const { return X * o.X + Y * o.Y + Z * o.Z; }
    Vector3 Cross(const Vector3& o) const {
        return {Y * o.Z - Z * o.Y, Z * o.X - X * o.Z, X * o.Y - Y * o.X};
    }
};

} // namespace

double StraightLine::DistanceTo(QPointF p) const {
    return std::abs(A * p.x() + B * p.y() - C);
}

std::optional<StraightLine> FitLine(const std::vector<QPointF>& points, double tolerance,
                                    int* inliers) {
    std::optional<StraightLine> best;
    int bestCount = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            const QPointF d = points[j] - points[i];
            const double length = Length(d);
            if (length <= 0)
                continue;
            StraightLine line{-d.y() / length, d.x() / length, 0};
            line.C = line.A * points[i].x() + line.B * points[i].y();
            const auto count = int(std::count_if(points.begin(), points.end(), [&](QPointF p) {
                return line.DistanceTo(p) <= tolerance;
            }));
            if (count > bestCount)
                bestCount = count, best = line;
        }
    if (!best)
        return std::nullopt;
    std::vector<QPointF> on;
    for (const QPointF& p : points)
        if (best->DistanceTo(p) <= tolerance)
            on.push_back(p);
    if (inliers)
        *inliers = int(on.size());
    return LeastSquares(on);
}

std::optional<QPointF> Crossing(const StraightLine& first, const StraightLine& second) {
    const double determinant = first.A * second.B - first.B * second.A;
    if (std::abs(determinant) < 1e-6)
        return std::nullopt;
    return QPointF((first.C * second.B - first.B * second.C) / determinant,
                   (first.A * second.C - first.C * second.A) / determinant);
}

double QuadArea(const Quad& quad) {
    double twice = 0;
    for (std::size_t i = 0; i < 4; ++i)
        twice += Cross(quad[i], quad[(i + 1) % 4]);
    return std::abs(twice) / 2;
}

bool IsConvexWithAngles(const Quad& quad, double degrees) {
    int turns = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const QPointF in = quad[i] - quad[(i + 3) % 4], out = quad[(i + 1) % 4] - quad[i];
        if (Length(in) <= 0 || Length(out) <= 0)
            return false;
        const double turn = Cross(in, out);
        turns += turn > 0 ? 1 : -1;
        const double cosine = QPointF::dotProduct(-in, out) / (Length(in) * Length(out));
        const double angle = std::acos(std::clamp(cosine, -1.0, 1.0)) * 180 / M_PI;
        if (angle < degrees || angle > 180 - degrees)
            return false;
    }
    return std::abs(turns) == 4;
}

Proportions RectangleProportions(const Quad& quad, QPointF centre, double focal) {
    const double across = Length(quad[1] - quad[0]) + Length(quad[2] - quad[3]);
    const double down = Length(quad[3] - quad[0]) + Length(quad[2] - quad[1]);
    const double sides = down > 0 ? across / down : 1;
    // In Zhang and He's numbering m1 is the top left, m2 the top right, m3 the bottom left and m4
    // the bottom right corner, each relative to the centre.
    const auto m = [&](int corner) {
        const QPointF p = quad[std::size_t(corner)] - centre;
        return Vector3{p.x(), p.y(), 1};
    };
    const Vector3 m1 = m(0), m2 = m(1), m3 = m(3), m4 = m(2);
    const double k2 = m1.Cross(m4).Dot(m3) / m2.Cross(m4).Dot(m3);
    const double k3 = m1.Cross(m4).Dot(m2) / m3.Cross(m4).Dot(m2);
    const Vector3 n2 = m2 * k2 - m1, n3 = m3 * k3 - m1;
    // The picture's own focal length, where its vanishing points give one.
    const double ff = -(n2.X * n3.X + n2.Y * n3.Y) / (n2.Z * n3.Z);
    const bool camera = std::isfinite(ff) && ff > focal * focal / (FocalFactor * FocalFactor) &&
                        ff < focal * focal * FocalFactor * FocalFactor;
    const double f2 = camera ? ff : focal * focal;
    const double width = n2.X * n2.X + n2.Y * n2.Y + f2 * n2.Z * n2.Z;
    const double height = n3.X * n3.X + n3.Y * n3.Y + f2 * n3.Z * n3.Z;
    const double seen = std::sqrt(width / height);
    if (!std::isfinite(seen) || std::abs(seen / sides - 1) > PerspectiveStray)
        return {sides, false};
    // Without vanishing points (opposite sides parallel, as seen from straight above) the
    // proportions are certain too.
    const bool flat = std::abs(k2 - 1) < 0.01 && std::abs(k3 - 1) < 0.01;
    return {seen, camera || flat};
}

double SheetProportions(const Proportions& proportions) {
    const double measured = proportions.Measured;
    const auto near = [&](double size, double share) {
        return std::abs(measured / size - 1) <= share;
    };
    if (proportions.Certain) {
        for (const double size : {A4, 1 / A4, Letter, 1 / Letter})
            if (near(size, CertainShare))
                return size;
        return measured;
    }
    for (const double size : {A4, 1 / A4})
        if (near(size, UncertainA4Share))
            return size;
    for (const double size : {Letter, 1 / Letter})
        if (near(size, CertainShare))
            return size;
    return measured;
}

QSize StraightenedSize(const Quad& quad, double proportions, QSize atMost, qint64 maxPixels) {
    const double across = std::max(Length(quad[1] - quad[0]), Length(quad[2] - quad[3]));
    const double down = std::max(Length(quad[3] - quad[0]), Length(quad[2] - quad[1]));
    // The sides the picture shows longest keep their pixels; the other side follows the
    // proportions.
    double width = across, height = across / proportions;
    if (down > height)
        height = down, width = down * proportions;
    const double shrink = std::min({1.0, std::sqrt(double(maxPixels) / (width * height)),
                                    atMost.width() / width, atMost.height() / height});
    // Made smaller, the sides round down, so that the bounds hold.
    const auto side = [&](double length) {
        return std::max(1, int(shrink < 1 ? std::floor(length * shrink) : std::lround(length)));
    };
    return QSize(side(width), side(height));
}
