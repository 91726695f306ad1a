/*
 * Gives each pixel the darkest value in a square of width by width pixels around it, so dark lines
 * grow wider by width - 1. The square is split into a pass over the rows and one over the columns
 * of that result. Pixels are read as one byte each, 0 being black.
 */
#include "DarkenThinLines.h"

#include <algorithm>
#include <vector>

namespace {

// The darkest value of each window of `width` values around every position, past the ends
// counting as paper. Van Herk's method: two passes, whatever the width.
void DarkestInWindows(std::vector<uchar>& values, int width, std::vector<uchar>& forward,
                      std::vector<uchar>& backward) {
    // An even width reaches one further after the position than before it: 2 covers the pixel and
    // the next.
    const int before = (width - 1) / 2, count = int(values.size());
    const int padded = count + width - 1;
    forward.assign(std::size_t(padded), 255);
    backward.assign(std::size_t(padded), 255);
    for (int i = 0; i < padded; ++i) {
        const int source = i - before;
        const uchar v = source >= 0 && source < count ? values[std::size_t(source)] : 255;
        forward[std::size_t(i)] = i % width == 0 ? v : std::min(forward[std::size_t(i - 1)], v);
    }
    for (int i = padded - 1; i >= 0; --i) {
        const int source = i - before;
        const uchar v = source >= 0 && source < count ? values[std::size_t(source)] : 255;
        // The last block may be cut short, and its end must start afresh too, or the next line
        // would read past the buffer.
        const bool blockEnd = i % width == width - 1 || i == padded - 1;
        backward[std::size_t(i)] = blockEnd ? v : std::min(backward[std::size_t(i + 1)], v);
    }
    // A window touches at most two blocks: backward covers its part in the first, forward the
    // rest. With width 3, the values 255 0 255 255 become 0 0 0 255.
    for (int i = 0; i < count; ++i)
        values[std::size_t(i)] =
            std::min(backward[std::size_t(i)], forward[std::size_t(i + width - 1)]);
}

} // namespace

QImage DarkenThinLines(const QImage& grey, int width) {
    if (width <= 1)
        return grey;
    QImage dark = grey.copy();
    std::vector<uchar> values, forward, backward;
    for (int y = 0; y < dark.height(); ++y) {
        uchar* line = dark.scanLine(y);
        values.assign(line, line + dark.width());
        DarkestInWindows(values, width, forward, backward);
        std::copy(values.begin(), values.end(), line);
    }
    values.resize(std::size_t(dark.height()));
    for (int x = 0; x < dark.width(); ++x) {
        for (int y = 0; y < dark.height(); ++y)
            values[std::size_t(y)] = dark.constScanLine(y)[x];
        DarkestInWindows(values, width, forward, backward);
        for (int y = 0; y < dark.height(); ++y)
            dark.scanLine(y)[x] = values[std::size_t(y)];
    }
    return dark;
}
