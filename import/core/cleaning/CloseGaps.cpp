#include "cleaning/CloseGaps.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The eight directions in turning order, so that the ones next to each are 45 degrees off it.
struct Step {
    int X, Y;
};
constexpr Step Around[8] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

int Turned(int direction, int eighths) {
    return (direction + eighths + 8) % 8;
}

struct QRectLike {
    int Left, Top, Right, Bottom;
};

// A thin stroke's end is told by the way its last pixels run, this many steps back.
constexpr int CurveSteps = 4;

// Ink pixels in a row from (x, y) on, one step at a time, at most limit of them.
int InkRun(const InkMask& mask, int x, int y, Step step, int limit) {
    int count = 0;
    while (count < limit && mask.At(x + count * step.X, y + count * step.Y))
        ++count;
    return count;
}

// How wide the ink is through (x, y) across the direction.
int WidthAcross(const InkMask& mask, int x, int y, int direction, int limit) {
    const Step across = Around[Turned(direction, 2)];
    return InkRun(mask, x, y, across, limit) + InkRun(mask, x, y, {-across.X, -across.Y}, limit) -
           1;
}

// The ink behind (x, y) runs straight that way for longer than it is wide anywhere along that
// stretch, and grows no wider straight after it: a stroke, not a bump on a line's side (a bump is
// as long as it is wide before the line it sits on is met).
bool StraightStrokeBehind(const InkMask& mask, int x, int y, int direction, int limit) {
    const Step back = Around[Turned(direction, 4)];
    const int behind = InkRun(mask, x, y, back, limit);
    int widest = 0;
    for (int j = 0; j < behind; ++j) {
        widest =
            std::max(widest, WidthAcross(mask, x + j * back.X, y + j * back.Y, direction, limit));
        if (j + 1 <= widest)
            continue;
        if (j + 1 == behind || WidthAcross(mask, x + (j + 1) * back.X, y + (j + 1) * back.Y,
                                           direction, limit) <= 2 * widest)
            return true;
    }
    return false;
}

// The way a stroke one pixel wide runs into (x, y), as the nearest of the eight directions; -1
// when the ink behind is no thin stroke as long as CurveSteps.
int ThinCurveHeading(const InkMask& mask, int x, int y) {
    std::vector<std::pair<int, int>> seen{{x, y}}, ring{{x, y}};
    for (int depth = 1; depth <= CurveSteps; ++depth) {
        std::vector<std::pair<int, int>> next;
        for (const auto& [px, py] : ring)
            for (const Step& s : Around) {
                const std::pair<int, int> q{px + s.X, py + s.Y};
                if (mask.At(q.first, q.second) &&
                    std::find(seen.begin(), seen.end(), q) == seen.end()) {
                    seen.push_back(q);
                    next.push_back(q);
                }
            }
        // A thin stroke's end has one pixel at each step back, or two side by side; more, or
        // two apart, is a line's body or the middle of a stroke.
        if (next.empty() || next.size() > 2 ||
            (next.size() == 2 && (std::abs(next[0].first - next[1].first) > 1 ||
                                  std::abs(next[0].second - next[1].second) > 1)))
            return -1;
        ring = next;
    }
    double dx = 0, dy = 0;
    for (const auto& [px, py] : ring)
        dx += (x - px) / double(ring.size()), dy += (y - py) / double(ring.size());
    // A stroke that folds back has no way it runs.
    if (std::hypot(dx, dy) < CurveSteps * 0.6)
        return -1;
    const double eighths = std::atan2(dy, dx) / (M_PI / 4);
    return Turned(int(std::lround(eighths)) % 8, 0);
}

// A stroke ends at the ink pixel (x, y) heading that way: no ink lies ahead of it within 45
// degrees, and the stroke behind runs that way.
bool EndsHeading(const InkMask& mask, int x, int y, int direction, int limit) {
    for (const int eighths : {-1, 0, 1}) {
        const Step ahead = Around[Turned(direction, eighths)];
        if (mask.At(x + ahead.X, y + ahead.Y))
            return false;
    }
    return StraightStrokeBehind(mask, x, y, direction, limit) ||
           ThinCurveHeading(mask, x, y) == direction;
}

// Some stroke ends within reach of (x, y), heading within 45 degrees of the direction.
bool EndNear(const InkMask& mask, int x, int y, int direction, int reach, int limit) {
    for (int ny = y - reach; ny <= y + reach; ++ny)
        for (int nx = x - reach; nx <= x + reach; ++nx)
            if (mask.At(nx, ny))
                for (const int eighths : {-1, 0, 1})
                    if (EndsHeading(mask, nx, ny, Turned(direction, eighths), limit))
                        return true;
    return false;
}

// The pixels strictly between two, along the straight line joining them.
std::vector<std::pair<int, int>> Between(int x0, int y0, int x1, int y1) {
    std::vector<std::pair<int, int>> pixels;
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int k = 1; k < steps; ++k)
        pixels.emplace_back(x0 + int(std::lround(double(x1 - x0) * k / steps)),
                            y0 + int(std::lround(double(y1 - y0) * k / steps)));
    return pixels;
}

// Whether ink joins (x0, y0) and (x1, y1), through edges or corners, without leaving the box
// around them grown by one pixel: a notch in one line's edge, not a break between two.
bool JoinedNearby(const InkMask& mask, int x0, int y0, int x1, int y1) {
    const QRectLike box{std::min(x0, x1) - 1, std::min(y0, y1) - 1, std::max(x0, x1) + 1,
                        std::max(y0, y1) + 1};
    std::vector<std::pair<int, int>> reached{{x0, y0}};
    for (std::size_t head = 0; head < reached.size(); ++head) {
        const auto [x, y] = reached[head];
        if (x == x1 && y == y1)
            return true;
        for (const Step& s : Around) {
            const std::pair<int, int> next{x + s.X, y + s.Y};
            if (next.first >= box.Left && next.first <= box.Right && next.second >= box.Top &&
                next.second <= box.Bottom && mask.At(next.first, next.second) &&
                std::find(reached.begin(), reached.end(), next) == reached.end())
                reached.push_back(next);
        }
    }
    return false;
}

// Whether v lies within 45 degrees of the direction.
bool Within45(int vx, int vy, int direction) {
    const Step d = Around[direction];
    return (vx * d.X + vy * d.Y) >=
           std::cos(M_PI / 4) * std::hypot(vx, vy) * std::hypot(d.X, d.Y) - 1e-9;
}

} // namespace

InkMask CloseGaps(const InkMask& mask, int maxGap) {
    InkMask closed = mask;
    if (maxGap <= 0)
        return closed;
    // Strokes are measured this far; a line wider than that keeps its breaks.
    const int limit = 32 + maxGap;
    const auto paper = [&](int x, int y) { return mask.Contains(x, y) && !mask.At(x, y); };
    const auto bridge = [&](const std::vector<std::pair<int, int>>& pixels) {
        for (const auto& [bx, by] : pixels)
            closed.Set(bx, by, true);
    };
    for (int y = 0; y < mask.Height; ++y)
        for (int x = 0; x < mask.Width; ++x) {
            if (!mask.Ink[mask.Index(x, y)])
                continue;
            // A notch of up to maxGap paper pixels in one line's edge, ink at both ends of a
            // row, a column or a diagonal, is filled as any break is.
            for (int heading = 0; heading < 4; ++heading) {
                const Step d = Around[heading];
                int step = 1;
                while (step <= maxGap + 1 && paper(x + step * d.X, y + step * d.Y))
                    ++step;
                if (step > 1 && step <= maxGap + 1 && mask.At(x + step * d.X, y + step * d.Y) &&
                    JoinedNearby(mask, x, y, x + step * d.X, y + step * d.Y))
                    bridge(Between(x, y, x + step * d.X, y + step * d.Y));
            }
            for (int heading = 0; heading < 8; ++heading) {
                if (!paper(x + Around[heading].X, y + Around[heading].Y))
                    continue;
                int ends = -1; // whether a stroke ends here heading that way, once asked
                const auto endsHere = [&] {
                    if (ends < 0)
                        ends = EndsHeading(mask, x, y, heading, limit) ? 1 : 0;
                    return ends == 1;
                };
                // Straight ahead to whatever ink it meets; 45 degrees off only to another
                // stroke's end coming the other way, as where two lines fall short of a corner.
                for (const int eighths : {0, -1, 1}) {
                    const int way = Turned(heading, eighths);
                    const Step d = Around[way];
                    if (!paper(x + d.X, y + d.Y))
                        continue;
                    int step = 2;
                    while (step <= maxGap + 1 && paper(x + step * d.X, y + step * d.Y))
                        ++step;
                    if (step > maxGap + 1 || !mask.At(x + step * d.X, y + step * d.Y) ||
                        !endsHere())
                        continue;
                    if (eighths == 0 || EndNear(mask, x + step * d.X, y + step * d.Y,
                                                Turned(way, 4), maxGap, limit))
                        bridge(Between(x, y, x + step * d.X, y + step * d.Y));
                }
                // Off the eight ways: to another stroke's end within reach that faces this one,
                // as across a short break in a curve one pixel wide.
                const int reach = maxGap + 1;
                for (int fy = y - reach; fy <= y + reach; ++fy)
                    for (int fx = x - reach; fx <= x + reach; ++fx) {
                        if (!mask.At(fx, fy) || std::max(std::abs(fx - x), std::abs(fy - y)) < 2 ||
                            !Within45(fx - x, fy - y, heading))
                            continue;
                        const std::vector<std::pair<int, int>> path = Between(x, y, fx, fy);
                        if (!std::all_of(path.begin(), path.end(),
                                         [&](const auto& p) { return paper(p.first, p.second); }) ||
                            !endsHere())
                            continue;
                        for (int back = 0; back < 8; ++back)
                            if (Within45(x - fx, y - fy, back) &&
                                EndsHeading(mask, fx, fy, back, limit)) {
                                bridge(path);
                                break;
                            }
                    }
            }
        }
    return closed;
}
