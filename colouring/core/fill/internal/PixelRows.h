#pragma once

#include "fill/internal/ColorWords.h"
#include "fill/internal/SixteenAtATime.h"
#include "types/TColor.h"

#include <QImage>

#include <bit>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");

// The rows of a 24-bit image as the flood fill reads and paints them. Short runs are the common
// case and their rows are rarely in the cache, so single pixels are read before whole blocks:
// a block read could touch a cache line that the answer does not need.
class PixelRows {
public:
    PixelRows(QImage& image, TColor oldColor, TColor newColor)
        : bits_(image.bits()), stride_(image.bytesPerLine()), width_(image.width()),
          height_(image.height()), old_(oldColor), new_(newColor), sixteen_(oldColor, newColor) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    uchar* Row(int y) const { return bits_ + qsizetype(y) * stride_; }
    bool IsOld(const uchar* row, int x) const { return ColorAt(At(row, x)) == old_.Pixel; }

    // The first pixel of the old run that ends at x - 1; x when pixel x - 1 is not old.
    int RunStart(const uchar* row, int x) const {
        if (x == 0 || !IsOld(row, x - 1))
            return x;
        for (--x; x >= BlockPixels; x -= BlockPixels) {
            const BlockDifference d(At(row, x - BlockPixels), old_);
            if (d.Any())
                return x - BlockPixels + d.LastPixel() + 1;
        }
        while (x > 0 && IsOld(row, x - 1))
            --x;
        return x;
    }

    // Paints the old run that starts at the old pixel x; returns the first pixel past it.
    int PaintRun(uchar* row, int x) const {
        Paint(row, x);
        if (++x == width_ || !IsOld(row, x))
            return x;
        // Copied out, as the painting could otherwise overwrite them for all the compiler knows.
        const ColorWords old = old_;
        const ColorWords fresh = new_;
        // Long runs go sixteen pixels at a time; the blocks below find where they end.
        x = sixteen_.PaintWhileOld(row, x, width_);
        for (; x + BlockPixels <= width_; x += BlockPixels) {
            const BlockDifference d(At(row, x), old);
            if (d.Any()) {
                for (const int end = x + d.FirstPixel(); x < end; ++x)
                    Paint(row, x);
                return x;
            }
            for (int k = 0; k < BlockWords; ++k)
                std::memcpy(At(row, x) + 8 * k, &fresh.Words[k], 8);
        }
        for (; x < width_ && IsOld(row, x); ++x)
            Paint(row, x);
        return x;
    }

    // The first old pixel in [x, end), or a pixel at or past end when there is none.
    int NextOld(const uchar* row, int x, int end) const {
        for (; x + BlockPixels <= end; x += BlockPixels) {
            if (BlockDifference(At(row, x), old_).MayHoldColor())
                for (int i = 0; i < BlockPixels; ++i)
                    if (IsOld(row, x + i))
                        return x + i;
        }
        while (x < end && !IsOld(row, x))
            ++x;
        return x;
    }

private:
    using Word = ColorWords::Word;

    static constexpr int BlockPixels = ColorWords::Pixels;
    static constexpr int BlockWords = ColorWords::WordCount;

    static Word LoadWord(const uchar* p) {
        Word w;
        std::memcpy(&w, p, sizeof w);
        return w;
    }

    // How the eight pixels at p differ from a colour, a word per eight bytes. Little-endian, so
    // the lowest set bit of a word marks its first differing byte.
    struct BlockDifference {
        BlockDifference(const uchar* p, const ColorWords& color) {
            for (int k = 0; k < BlockWords; ++k)
                Words[k] = LoadWord(p + 8 * k) ^ color.Words[k];
        }
        bool Any() const { return (Words[0] | Words[1] | Words[2]) != 0; }
        // Only when Any().
        int FirstPixel() const {
            for (int k = 0;; ++k)
                if (Words[k] != 0)
                    return (8 * k + std::countr_zero(Words[k]) / 8) / 3;
        }
        // Only when Any().
        int LastPixel() const {
            for (int k = BlockWords - 1;; --k)
                if (Words[k] != 0)
                    return (8 * k + 7 - std::countl_zero(Words[k]) / 8) / 3;
        }
        // False only when no pixel of the block can have the colour: no byte matches.
        bool MayHoldColor() const {
            return (HasZeroByte(Words[0]) | HasZeroByte(Words[1]) | HasZeroByte(Words[2])) != 0;
        }
        static Word HasZeroByte(Word v) {
            return (v - 0x0101010101010101u) & ~v & 0x8080808080808080u;
        }
        Word Words[BlockWords];
    };

    static const uchar* At(const uchar* row, int x) { return row + qsizetype(x) * 3; }
    static uchar* At(uchar* row, int x) { return row + qsizetype(x) * 3; }
    void Paint(uchar* row, int x) const { std::memcpy(At(row, x), new_.Bytes, 3); }

    uchar* bits_;
    qsizetype stride_;
    int width_;
    int height_;
    ColorWords old_;
    ColorWords new_;
    SixteenPixelPainter sixteen_;
};
