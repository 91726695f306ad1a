#include "cleaning/DarkenThinLines.h"

#include <algorithm>
#include <cstring>

namespace {

// Each value of into becomes the darker of it and the same value of row; the two never overlap,
// which lets the compiler take many values at a time.
void DarkerOf(uchar* __restrict into, const uchar* __restrict row, int count) {
    for (int x = 0; x < count; ++x)
        into[x] = into[x] < row[x] ? into[x] : row[x];
}

// The darkest value of each window of `width` values, paper beyond both ends: one pass per value
// of the window, each many values at a time, which beats a running minimum for any width a page
// is scaled down by.
void DarkestAlongRow(const uchar* values, uchar* out, int count, int width,
                     std::vector<uchar>& padded) {
    const int before = (width - 1) / 2;
    padded.assign(std::size_t(count + width - 1), 255);
    std::memcpy(padded.data() + before, values, std::size_t(count));
    std::memcpy(out, padded.data(), std::size_t(count));
    for (int k = 1; k < width; ++k)
        DarkerOf(out, padded.data() + k, count);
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
        DarkestAlongRow(row, slot, columns_, width_, padded_);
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
