#include "cleaning/DarkenThinLines.h"

#include <algorithm>
#include <cstring>
#include <vector>

// Van Herk's method: the darkest value of each window of `width` values comes from two running
// minima over blocks of `width`, one forward and one backward, whatever the width. Past the edges
// of the page counts as paper.

namespace {

void DarkestAlongRow(uchar* values, int count, int width, std::vector<uchar>& padded,
                     std::vector<uchar>& forward, std::vector<uchar>& backward) {
    const int before = (width - 1) / 2, length = count + width - 1;
    padded.assign(std::size_t(length), 255);
    std::memcpy(padded.data() + before, values, std::size_t(count));
    forward.resize(std::size_t(length));
    backward.resize(std::size_t(length));
    const uchar* in = padded.data();
    uchar* f = forward.data();
    uchar* b = backward.data();
    for (int start = 0; start < length; start += width) {
        const int end = std::min(start + width, length);
        f[start] = in[start];
        for (int i = start + 1; i < end; ++i)
            f[i] = std::min(f[i - 1], in[i]);
        b[end - 1] = in[end - 1];
        for (int i = end - 2; i >= start; --i)
            b[i] = std::min(b[i + 1], in[i]);
    }
    for (int i = 0; i < count; ++i)
        values[i] = std::min(b[i], f[i + width - 1]);
}

// The same down the columns, a whole row at a time, so that memory is read in order.
void DarkestAlongColumns(QImage& image, int width) {
    const int rows = image.height(), columns = image.width(), before = (width - 1) / 2;
    const int padded = rows + width - 1;
    const std::vector<uchar> paper(std::size_t(columns), 255);
    const auto row = [&](int i) {
        const int source = i - before;
        return source >= 0 && source < rows ? image.constScanLine(source) : paper.data();
    };
    std::vector<uchar> forward(std::size_t(padded) * columns),
        backward(std::size_t(padded) * columns);
    const auto at = [&](std::vector<uchar>& rowsOf, int i) {
        return rowsOf.data() + std::size_t(i) * columns;
    };
    for (int i = 0; i < padded; ++i) {
        if (i % width == 0) {
            std::memcpy(at(forward, i), row(i), std::size_t(columns));
            continue;
        }
        const uchar* previous = at(forward, i - 1);
        const uchar* current = row(i);
        uchar* out = at(forward, i);
        for (int x = 0; x < columns; ++x)
            out[x] = std::min(previous[x], current[x]);
    }
    for (int i = padded - 1; i >= 0; --i) {
        if (i % width == width - 1 || i == padded - 1) {
            std::memcpy(at(backward, i), row(i), std::size_t(columns));
            continue;
        }
        const uchar* next = at(backward, i + 1);
        const uchar* current = row(i);
        uchar* out = at(backward, i);
        for (int x = 0; x < columns; ++x)
            out[x] = std::min(next[x], current[x]);
    }
    for (int y = 0; y < rows; ++y) {
        const uchar* b = at(backward, y);
        const uchar* f = at(forward, y + width - 1);
        uchar* out = image.scanLine(y);
        for (int x = 0; x < columns; ++x)
            out[x] = std::min(b[x], f[x]);
    }
}

} // namespace

QImage DarkenThinLines(const QImage& grey, int width) {
    if (width <= 1)
        return grey;
    QImage dark = grey.copy();
    std::vector<uchar> padded, forward, backward;
    for (int y = 0; y < dark.height(); ++y)
        DarkestAlongRow(dark.scanLine(y), dark.width(), width, padded, forward, backward);
    DarkestAlongColumns(dark, width);
    return dark;
}
