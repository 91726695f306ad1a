#include "cleaning/ThickenLines.h"

#include <algorithm>

namespace {

// For each pixel, how many ink pixels in a row start there: the run to its right.
std::vector<int> RunsToTheRight(const InkMask& mask) {
    std::vector<int> runs(mask.Ink.size(), 0);
    for (int y = 0; y < mask.Height; ++y)
        for (int x = mask.Width - 1; x >= 0; --x) {
            const std::size_t i = mask.Index(x, y);
            runs[i] = mask.Ink[i] ? 1 + (x + 1 < mask.Width ? runs[i + 1] : 0) : 0;
        }
    return runs;
}

// The squares of side `width` that are all ink, by their top-left corners.
InkMask SolidSquares(const InkMask& mask, int width) {
    const std::vector<int> runs = RunsToTheRight(mask);
    InkMask corners(mask.Width, mask.Height);
    for (int x = 0; x < mask.Width; ++x) {
        int rowsBelow = 0;
        for (int y = mask.Height - 1; y >= 0; --y) {
            rowsBelow = runs[mask.Index(x, y)] >= width ? rowsBelow + 1 : 0;
            corners.Set(x, y, rowsBelow >= width);
        }
    }
    return corners;
}

// The pixels that some solid square covers.
InkMask CoveredBySquares(const InkMask& corners, int width) {
    InkMask rows(corners.Width, corners.Height);
    for (int y = 0; y < corners.Height; ++y) {
        int last = -width;
        for (int x = 0; x < corners.Width; ++x) {
            if (corners.At(x, y))
                last = x;
            rows.Set(x, y, x - last < width);
        }
    }
    InkMask covered(corners.Width, corners.Height);
    for (int x = 0; x < corners.Width; ++x) {
        int last = -width;
        for (int y = 0; y < corners.Height; ++y) {
            if (rows.At(x, y))
                last = y;
            covered.Set(x, y, y - last < width);
        }
    }
    return covered;
}

// The start of a span of `width` pixels around position, kept inside [0, size).
int SpanStart(int position, int width, int size) {
    return std::clamp(position - (width - 1) / 2, 0, std::max(0, size - width));
}

} // namespace

InkMask ThickenLines(const InkMask& mask, int width) {
    InkMask thick = mask;
    if (width <= 1)
        return thick;
    const InkMask covered = CoveredBySquares(SolidSquares(mask, width), width);
    for (int y = 0; y < mask.Height; ++y)
        for (int x = 0; x < mask.Width; ++x) {
            if (!mask.At(x, y) || covered.At(x, y))
                continue;
            const int left = SpanStart(x, width, mask.Width);
            const int top = SpanStart(y, width, mask.Height);
            for (int sy = top; sy < std::min(top + width, mask.Height); ++sy)
                for (int sx = left; sx < std::min(left + width, mask.Width); ++sx)
                    thick.Set(sx, sy, true);
        }
    return thick;
}
