#pragma once

#include "types/TColor.h"

#include <QRect>

#include <cstddef>
#include <cstdint>
#include <vector>

class QImage;

// One bit per pixel of a 24-bit image, set where the pixel has the colour being filled and the
// fill has not reached it yet. Pixel x of a row is bit x + RowStart of the row's words. Each row
// has a clear word before and after it, and two clear rows lie above and below the image, so that
// runs and the pixels up to two rows away are read without bounds checks.
class BitMask {
public:
    using Word = std::uint64_t;
    static constexpr int RowStart = 64;
    static constexpr int GuardRows = 2;

    // Sets the bits of the pixels of image that have colour; the memory is kept for the next one.
    void Build(const QImage& image, TColor color);

    int Height() const { return height_; }
    std::ptrdiff_t Stride() const { return stride_; }
    Word* Row(int y) { return remaining_.data() + std::ptrdiff_t(y + GuardRows) * stride_; }

    // Copies count words of row y's cleared bits, from the word of pixels [64 * first, ...).
    void CopyCleared(int y, int first, int count, Word* out) const;
    // Paints every pixel whose bit has been cleared since Build; returns their rectangle.
    QRect PaintCleared(QImage& image, TColor newColor) const;

private:
    const Word* OriginalRow(int y) const {
        return original_.data() + std::ptrdiff_t(y + GuardRows) * stride_;
    }
    const Word* RemainingRow(int y) const {
        return remaining_.data() + std::ptrdiff_t(y + GuardRows) * stride_;
    }

    int width_ = 0;
    int height_ = 0;
    std::ptrdiff_t stride_ = 0;
    TColor color_ = 0;
    std::vector<Word> remaining_;
    std::vector<Word> original_;
};
