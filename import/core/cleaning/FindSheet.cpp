#include "cleaning/FindSheet.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

// Of the well-known ways to find a document in a photo (edges and contour approximation, line
// detection, a segmentation of paper against the background), this is the segmentation, with
// the sides then fitted as lines and refined on the full photo:
//  1. A small copy of the photo is split into paper and the rest. The paper's colour is taken
//     from the middle of the frame, where the sheet lies, and the desk's from the frame's edge.
//     What tells them apart is chosen per photo: the colour, when the surroundings differ from
//     the paper in hue (a wooden desk), since a shadow dims the paper but leaves it as grey; else
//     the brightness (a grey desk). Colours are first divided by the paper's own colour, so
//     that warm or cool light changes neither.
//  2. The largest paper region, its lines and drawing closed, gives the four corners as its
//     extreme points; the region's outline between two corners gives a side as the line most of
//     its points lie on, so that a corner cut off by a shadow or a hand comes back where its two
//     sides meet.
//  3. Each side is found again on the full photo: along lines across it, where paper turns into
//     desk most sharply, and the line through most of those edges is the side.
//  4. The sheet counts as found only when the four sides make a convex shape with no sharp
//     corners, covering a fair part of the frame but not all of it, matching the paper region,
//     each side an edge along most of its length, and not already upright and square (a scan,
//     a screenshot or a drawing's own frame is left as it is).
// Edge detection alone meets the desk's grain, the drawing's lines and the shadow's edge as
// strong edges; the segmentation needs only that the paper differs from the desk.

namespace {

constexpr int WorkingSide = 640;        // the long side of the small copy
constexpr int SmallestSide = 32;        // smaller pictures are no photos of a sheet
constexpr double MiddleFrom = 0.3;      // the middle box, where the paper's colour is taken
constexpr double EdgeBand = 0.04;       // the frame's edge, where the desk's colour is taken
constexpr double LeastShare = 0.2;      // the sheet covers at least this much of the frame
constexpr double MostShare = 0.95;      // and at most this much, leaving some desk around it
constexpr double DarkestPaper = 0.2;    // of the lit paper's brightness; darker is ink or desk
constexpr double LeastAngle = 45;       // degrees at each corner
constexpr double LeastOverlap = 0.88;   // of the paper region and the four-sided shape
constexpr double LeastOnSide = 0.4;     // of each side's points lying on its line
constexpr double UprightShare = 0.004;  // of the frame: corners closer to upright are upright
constexpr double CornerOutside = 0.005; // of the frame a corner may lie outside it

using Rgb = std::array<double, 3>;

// What tells paper from desk, per pixel: high for paper.
struct Likeness {
    Rgb Paper{255, 255, 255};
    bool ByColor = false; // else by brightness
    double Threshold = 0;
    double Apart = 0; // between the paper's and the desk's typical likeness

    double Of(double r, double g, double b) const {
        const double wr = r / Paper[0], wg = g / Paper[1], wb = b / Paper[2];
        const double high = std::max({wr, wg, wb}), low = std::min({wr, wg, wb});
        if (!ByColor)
            return high;
        // How grey the colour is: 1 for grey, 0 for a pure hue; too dark to tell counts as 0.
        return high < DarkestPaper ? 0 : low / high;
    }
    double Of(QRgb c) const { return Of(qRed(c), qGreen(c), qBlue(c)); }
};

// The photo made small, as 8-bit red, green and blue, each small pixel the average of what it
// covers.
cv::Mat SmallCopy(const QImage& photo) {
    const double scale =
        std::min(1.0, double(WorkingSide) / std::max(photo.width(), photo.height()));
    const cv::Size size(std::max(1, int(std::lround(photo.width() * scale))),
                        std::max(1, int(std::lround(photo.height() * scale))));
    cv::Mat small, rgb;
    auto* bits = const_cast<uchar*>(photo.constBits());
    if (photo.format() == QImage::Format_RGB32) {
        const cv::Mat whole(photo.height(), photo.width(), CV_8UC4, bits,
                            std::size_t(photo.bytesPerLine()));
        cv::resize(whole, small, size, 0, 0, cv::INTER_AREA);
        cv::cvtColor(small, rgb, cv::COLOR_BGRA2RGB);
    } else if (photo.format() == QImage::Format_Grayscale8) {
        const cv::Mat whole(photo.height(), photo.width(), CV_8UC1, bits,
                            std::size_t(photo.bytesPerLine()));
        cv::resize(whole, small, size, 0, 0, cv::INTER_AREA);
        cv::cvtColor(small, rgb, cv::COLOR_GRAY2RGB);
    } else {
        const QImage scaled =
            photo.scaled(size.width, size.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB888);
        rgb = cv::Mat(scaled.height(), scaled.width(), CV_8UC3,
                      const_cast<uchar*>(scaled.constBits()), std::size_t(scaled.bytesPerLine()))
                  .clone();
    }
    return rgb;
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The middle of the values and how far they spread about it (the median absolute deviation).
struct Spread {
    double Middle = 0;
    double Width = 0;
};

Spread SpreadOf(const std::vector<double>& values) {
    Spread spread{Median(values), 0};
    std::vector<double> off;
    off.reserve(values.size());
    for (const double v : values)
        off.push_back(std::abs(v - spread.Middle));
    spread.Width = Median(off);
    return spread;
}

bool InMiddle(int x, int y, cv::Size size) {
    return x >= size.width * MiddleFrom && x < size.width * (1 - MiddleFrom) &&
           y >= size.height * MiddleFrom && y < size.height * (1 - MiddleFrom);
}

bool OnEdge(int x, int y, cv::Size size) {
    const int band = std::max(1, int(std::lround(std::min(size.width, size.height) * EdgeBand)));
    return x < band || y < band || x >= size.width - band || y >= size.height - band;
}

// The lit paper's colour: the brighter half of the middle box, each channel's median.
std::optional<Rgb> PaperColor(const cv::Mat& rgb) {
    std::vector<double> sums;
    for (int y = 0; y < rgb.rows; ++y)
        for (int x = 0; x < rgb.cols; ++x)
            if (InMiddle(x, y, rgb.size())) {
                const auto& p = rgb.at<cv::Vec3b>(y, x);
                sums.push_back(p[0] + p[1] + p[2]);
            }
    if (sums.empty())
        return std::nullopt;
    const double half = Median(sums);
    std::array<std::vector<double>, 3> channels;
    for (int y = 0; y < rgb.rows; ++y)
        for (int x = 0; x < rgb.cols; ++x) {
            const auto& p = rgb.at<cv::Vec3b>(y, x);
            if (InMiddle(x, y, rgb.size()) && p[0] + p[1] + p[2] >= half)
                for (int c = 0; c < 3; ++c)
                    channels[std::size_t(c)].push_back(p[c]);
        }
    Rgb paper;
    for (std::size_t c = 0; c < 3; ++c)
        paper[c] = Median(channels[c]);
    if (*std::max_element(paper.begin(), paper.end()) < 40 ||
        *std::min_element(paper.begin(), paper.end()) < 8)
        return std::nullopt;
    return paper;
}

// Whether the paper in the middle differs from the frame's edge by colour, else by brightness;
// empty when it stands out by neither.
std::optional<Likeness> TellPaperFromDesk(const cv::Mat& rgb, const Rgb& paper) {
    Likeness likeness{paper, false, 0};
    for (const bool byColor : {true, false}) {
        likeness.ByColor = byColor;
        std::vector<double> middle, edge;
        for (int y = 0; y < rgb.rows; ++y)
            for (int x = 0; x < rgb.cols; ++x) {
                const auto& p = rgb.at<cv::Vec3b>(y, x);
                const double value = likeness.Of(p[0], p[1], p[2]);
                if (InMiddle(x, y, rgb.size()))
                    middle.push_back(value);
                else if (OnEdge(x, y, rgb.size()))
                    edge.push_back(value);
            }
        // The middle holds the drawing too: its upper half is the paper.
        std::sort(middle.begin(), middle.end());
        middle.erase(middle.begin(), middle.begin() + std::ptrdiff_t(middle.size() / 2));
        const Spread inside = SpreadOf(middle), outside = SpreadOf(edge);
        const double apart = inside.Middle - outside.Middle;
        if (apart > 0.15 && apart > 4 * (inside.Width + outside.Width)) {
            likeness.Threshold = (inside.Middle + outside.Middle) / 2;
            likeness.Apart = apart;
            return likeness;
        }
    }
    return std::nullopt;
}

cv::Mat PaperMask(const cv::Mat& rgb, const Likeness& likeness) {
    cv::Mat mask(rgb.size(), CV_8UC1);
    for (int y = 0; y < rgb.rows; ++y)
        for (int x = 0; x < rgb.cols; ++x) {
            const auto& p = rgb.at<cv::Vec3b>(y, x);
            mask.at<uchar>(y, x) = likeness.Of(p[0], p[1], p[2]) > likeness.Threshold ? 255 : 0;
        }
    // Specks of desk that pass for paper go, and the drawing's lines on the paper close.
    cv::morphologyEx(mask, mask, cv::MORPH_OPEN,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(3, 3)));
    cv::morphologyEx(mask, mask, cv::MORPH_CLOSE,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(7, 7)));
    return mask;
}

QPointF ToQt(const cv::Point& p) {
    return QPointF(p.x, p.y);
}

// The outline's points from one corner to the next, the way that meets no other corner.
std::vector<QPointF> Side(const std::vector<cv::Point>& outline, const std::array<int, 4>& corners,
                          int from, int to) {
    const int n = int(outline.size());
    const auto walk = [&](int step) {
        std::vector<QPointF> points;
        for (int i = corners[std::size_t(from)];; i = (i + step + n) % n) {
            points.push_back(ToQt(outline[std::size_t(i)]));
            if (i == corners[std::size_t(to)])
                return points;
            for (int other = 0; other < 4; ++other)
                if (other != from && other != to && i == corners[std::size_t(other)])
                    return std::vector<QPointF>();
        }
    };
    std::vector<QPointF> side = walk(1);
    return side.empty() ? walk(-1) : side;
}

// At most count points spread evenly over the middle of the list, leaving its ends out.
std::vector<QPointF> MiddlePoints(const std::vector<QPointF>& points, int count, double endShare) {
    std::vector<QPointF> picked;
    const double first = points.size() * endShare, last = points.size() * (1 - endShare);
    if (last - first < 2)
        return picked;
    for (int i = 0; i < count; ++i)
        picked.push_back(points[std::size_t(first + (last - first - 1) * i / (count - 1))]);
    return picked;
}

std::optional<Quad> CornersOf(const std::array<StraightLine, 4>& sides) {
    Quad quad;
    for (std::size_t i = 0; i < 4; ++i) {
        // Corner i joins side i - 1 (before it) and side i (after it).
        const std::optional<QPointF> corner = Crossing(sides[(i + 3) % 4], sides[i]);
        if (!corner)
            return std::nullopt;
        quad[i] = *corner;
    }
    return quad;
}

// The sides of the largest paper region, in the small copy's pixels: top, right, bottom, left.
std::optional<std::array<StraightLine, 4>> RoughSides(const cv::Mat& mask,
                                                      std::vector<cv::Point>& outline) {
    std::vector<std::vector<cv::Point>> outlines;
    cv::findContours(mask, outlines, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    if (outlines.empty())
        return std::nullopt;
    outline = *std::max_element(outlines.begin(), outlines.end(), [](const auto& a, const auto& b) {
        return cv::contourArea(a) < cv::contourArea(b);
    });
    if (outline.size() < 16)
        return std::nullopt;
    // The extreme points towards the four corners of the frame.
    std::array<int, 4> corners{0, 0, 0, 0};
    const auto score = [](const cv::Point& p, int corner) {
        switch (corner) {
        case 0:
            return -p.x - p.y;
        case 1:
            return p.x - p.y;
        case 2:
            return p.x + p.y;
        default:
            return p.y - p.x;
        }
    };
    for (int corner = 0; corner < 4; ++corner)
        for (std::size_t i = 0; i < outline.size(); ++i)
            if (score(outline[i], corner) >
                score(outline[std::size_t(corners[std::size_t(corner)])], corner))
                corners[std::size_t(corner)] = int(i);
    std::array<StraightLine, 4> sides;
    for (int side = 0; side < 4; ++side) {
        const std::vector<QPointF> points =
            MiddlePoints(Side(outline, corners, side, (side + 1) % 4), 60, 0.05);
        int on = 0;
        const std::optional<StraightLine> line = FitLine(points, 1.5, &on);
        if (!line || on < LeastOnSide * double(points.size()))
            return std::nullopt;
        sides[std::size_t(side)] = *line;
    }
    return sides;
}

// The paper-likeness at a photo pixel, averaged with its neighbours along the side.
double LikenessAt(const QImage& photo, const Likeness& likeness, QPointF at, QPointF along) {
    double sum = 0;
    int count = 0;
    for (int k = -2; k <= 2; ++k) {
        const QPoint p = (at + along * k).toPoint();
        if (!photo.rect().contains(p))
            continue;
        sum += likeness.Of(photo.pixel(p));
        ++count;
    }
    return count ? sum / count : 0;
}

// One side found again on the full photo near its rough place from corner a to corner b, in the
// photo's pixels; `inward` points into the sheet. edgeShare gets the share of the places along it
// where the line found runs along an edge.
std::optional<StraightLine> RefinedSide(const QImage& photo, const Likeness& likeness, QPointF a,
                                        QPointF b, QPointF inward, double reach,
                                        double& edgeShare) {
    const QPointF along = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    constexpr int Samples = 48;
    const int steps = int(std::ceil(reach));
    std::vector<QPointF> edges;
    std::vector<double> profile(std::size_t(2 * steps + 1));
    for (int i = 0; i < Samples; ++i) {
        const QPointF base = a + (b - a) * (0.08 + 0.84 * i / (Samples - 1));
        for (int t = -steps; t <= steps; ++t)
            profile[std::size_t(t + steps)] = LikenessAt(photo, likeness, base + inward * t, along);
        // Where the likeness rises most steeply going inwards, over two pixels each way.
        double best = 0;
        int at = 0;
        for (int t = -steps + 2; t <= steps - 2; ++t) {
            const double rise =
                profile[std::size_t(t + steps + 2)] + profile[std::size_t(t + steps + 1)] -
                profile[std::size_t(t + steps - 1)] - profile[std::size_t(t + steps - 2)];
            if (rise > best)
                best = rise, at = t;
        }
        // A fair part of the way from desk to paper within the two pixels each way.
        if (best > likeness.Apart / 2)
            edges.push_back(base + inward * at);
    }
    int on = 0;
    const std::optional<StraightLine> line = FitLine(edges, std::max(1.5, reach / 8), &on);
    edgeShare = double(on) / Samples;
    return line;
}

bool Upright(const Quad& q, double tolerance) {
    return std::abs(q[0].x() - q[3].x()) <= tolerance &&
           std::abs(q[1].x() - q[2].x()) <= tolerance &&
           std::abs(q[0].y() - q[1].y()) <= tolerance && std::abs(q[3].y() - q[2].y()) <= tolerance;
}

bool InsideFrame(const Quad& q, QSizeF frame) {
    const double slack = CornerOutside * std::max(frame.width(), frame.height());
    return std::all_of(q.begin(), q.end(), [&](QPointF p) {
        return p.x() >= -slack && p.y() >= -slack && p.x() <= frame.width() + slack &&
               p.y() <= frame.height() + slack;
    });
}

// How well the four-sided shape covers the paper region: shared over joined area.
double Overlap(const cv::Mat& mask, const std::vector<cv::Point>& outline, const Quad& quad) {
    cv::Mat region = cv::Mat::zeros(mask.size(), CV_8UC1), shape = region.clone();
    cv::drawContours(region, std::vector<std::vector<cv::Point>>{outline}, 0, cv::Scalar(255),
                     cv::FILLED);
    std::vector<cv::Point> corners;
    for (const QPointF& p : quad)
        corners.emplace_back(int(std::lround(p.x())), int(std::lround(p.y())));
    cv::fillConvexPoly(shape, corners, cv::Scalar(255));
    const double both = cv::countNonZero(region & shape), either = cv::countNonZero(region | shape);
    return either > 0 ? both / either : 0;
}

} // namespace

std::optional<FoundSheet> FindSheet(const QImage& photo) {
    if (photo.isNull() || photo.hasAlphaChannel() ||
        std::min(photo.width(), photo.height()) < SmallestSide)
        return std::nullopt;
    const cv::Mat rgb = SmallCopy(photo);
    const std::optional<Rgb> paper = PaperColor(rgb);
    if (!paper)
        return std::nullopt;
    const std::optional<Likeness> likeness = TellPaperFromDesk(rgb, *paper);
    if (!likeness)
        return std::nullopt;
    const cv::Mat mask = PaperMask(rgb, *likeness);
    std::vector<cv::Point> outline;
    const std::optional<std::array<StraightLine, 4>> rough = RoughSides(mask, outline);
    if (!rough)
        return std::nullopt;
    const std::optional<Quad> small = CornersOf(*rough);
    const double frameArea = double(rgb.cols) * rgb.rows;
    if (!small || !IsConvexWithAngles(*small, LeastAngle) ||
        QuadArea(*small) < LeastShare * frameArea || QuadArea(*small) > MostShare * frameArea ||
        !InsideFrame(*small, QSizeF(rgb.cols, rgb.rows)) ||
        Overlap(mask, outline, *small) < LeastOverlap)
        return std::nullopt;

    // The photo's pixel centres from the small copy's.
    Quad photoCorners;
    for (std::size_t i = 0; i < 4; ++i)
        photoCorners[i] = QPointF(((*small)[i].x() + 0.5) * photo.width() / rgb.cols - 0.5,
                                  ((*small)[i].y() + 0.5) * photo.height() / rgb.rows - 0.5);
    const QPointF centre =
        (photoCorners[0] + photoCorners[1] + photoCorners[2] + photoCorners[3]) / 4;
    // Three small pixels each way, and two more.
    const double reach =
        3.0 * std::max(photo.width(), photo.height()) / std::max(rgb.cols, rgb.rows) + 2;
    std::array<StraightLine, 4> sides;
    for (std::size_t i = 0; i < 4; ++i) {
        const QPointF a = photoCorners[i], b = photoCorners[(i + 1) % 4];
        const QPointF middle = (a + b) / 2, toCentre = centre - middle;
        QPointF inward(-(b - a).y(), (b - a).x());
        inward /= std::hypot(inward.x(), inward.y());
        if (QPointF::dotProduct(inward, toCentre) < 0)
            inward = -inward;
        double edgeShare = 0;
        const std::optional<StraightLine> side =
            RefinedSide(photo, *likeness, a, b, inward, reach, edgeShare);
        if (!side || edgeShare < LeastOnSide)
            return std::nullopt;
        sides[i] = *side;
    }
    const std::optional<Quad> corners = CornersOf(sides);
    const QSizeF frame(photo.width(), photo.height());
    if (!corners || !IsConvexWithAngles(*corners, LeastAngle) || !InsideFrame(*corners, frame) ||
        Upright(*corners, UprightShare * std::max(frame.width(), frame.height())))
        return std::nullopt;
    return FoundSheet{*corners, likeness->Paper};
}
