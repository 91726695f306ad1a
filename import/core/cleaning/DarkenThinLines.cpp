#include "cleaning/DarkenThinLines.h"

#include <algorithm>
#include <cstring>

namespace {

// Van Herk's method: the darkest value of each window of `width` values comes from two running
// minima over blocks of `width`, one forward and one backward, whatever the width.
void DarkestAlongRow(const uchar* values, uchar* out, int count, int width,
                     std::vector<uchar>& padded, std::vector<uchar>& forward,
                     std::vector<uchar>& backward) {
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
        out[i] = std::min(b[i], f[i + width - 1]);
}

// Each value of into becomes the darker of it and the same value of row; the two never overlap,
// which lets the compiler take many values at a time.
void DarkerOf(uchar* __restrict into, const uchar* __restrict row, int count) {
    for (int x = 0; x < count; ++x)
        into[x] = into[x] < row[x] ? into[x] : row[x];
}

} // namespace

DarkenThinLines::DarkenThinLines(int columns, int width)
    : columns_(columns), width_(std::max(1, width)), ahead_(width_ - 1 - (width_ - 1) / 2),
      rows_(std::size_t(width_) * std::size_t(columns), 255), result_(std::size_t(columns)) {
    // The rows above the page are paper.
    pushed_ = (width_ - 1) / 2;
}

const uchar* DarkenThinLines::Push(const uchar* row) {
    uchar* slot = rows_.data() + std::size_t(pushed_ % width_) * columns_;
    if (row)
        DarkestAlongRow(row, slot, columns_, width_, padded_, forward_, backward_);
    else
        std::memset(slot, 255, std::size_t(columns_));
    ++pushed_;
    return pushed_ >= width_ ? Darkest() : nullptr;
}

const uchar* DarkenThinLines::Finish() {
    while (flushed_ < ahead_) {
        ++flushed_;
        if (const uchar* row = Push(nullptr))
            return row;
    }
    return nullptr;
}

// Down the columns: the darkest of the width rows held, a whole row at a time.
const uchar* DarkenThinLines::Darkest() {
    uchar* out = result_.data();
    std::memcpy(out, rows_.data(), std::size_t(columns_));
    for (int r = 1; r < width_; ++r)
        DarkerOf(out, rows_.data() + std::size_t(r) * columns_, columns_);
    return out;
}
