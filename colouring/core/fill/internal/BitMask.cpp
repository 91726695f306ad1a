/*
 * Marks the pixels of one color as bits, keeps a second copy of those bits, and later recolors the
 * pixels whose bits have gone in between. Build has to run first, since it sets the size, the
 * color and both bit sets. Bits are then cleared through Row, and CopyCleared and PaintCleared
 * find them as original & ~remaining.
 */
#include "fill/internal/BitMask.h"

#include "fill/internal/ColorWords.h"
#include "fill/internal/SixteenAtATime.h"

#include <QImage>

#include <array>
#include <bit>
#include <cstring>

namespace {

using Word = BitMask::Word;

constexpr int PixelsPerWord = 64;

// For each pattern of eight pixel bits, the three words' bytes that belong to those pixels.
const std::array<std::array<Word, 3>, 256> PixelBytes = [] {
    std::array<std::array<Word, 3>, 256> table{};
    for (unsigned bits = 0; bits < table.size(); ++bits) {
        std::uint8_t bytes[24] = {};
        // Bit i / 3 governs byte i, so bits = 2 sets bytes 3 to 5, those of pixel 1.
        for (int i = 0; i < 24; ++i)
            bytes[i] = (bits >> (i / 3) & 1) ? 0xFF : 0;
        std::memcpy(table[bits].data(), bytes, sizeof bytes);
    }
    return table;
}();

// Turns the pixels of color old marked in bits, eight at p, into the color that change
// leads to from old.
void RecolorEight(uchar* p, unsigned bits, const ColorWords& change) {
    for (int k = 0; k < 3; ++k) {
        Word word;
        std::memcpy(&word, p + 8 * k, sizeof word);
        // The change is old ^ new, so XOR turns old bytes into new ones, while zero mask bytes
        // leave their pixels alone.
        word ^= PixelBytes[bits][k] & change.Words[k];
        std::memcpy(p + 8 * k, &word, sizeof word);
    }
}

// Paints the 64 pixels at p in color.
void PaintSixtyFour(uchar* p, const ColorWords& color) {
    const Word first = color.Words[0], second = color.Words[1], third = color.Words[2];
    for (int g = 0; g < PixelsPerWord / ColorWords::Pixels; ++g, p += ColorWords::ByteCount) {
        std::memcpy(p, &first, sizeof first);
        std::memcpy(p + 8, &second, sizeof second);
        std::memcpy(p + 16, &third, sizeof third);
    }
}

} // namespace

void BitMask::Build(const QImage& image, TColor color) {
    width_ = image.width();
    height_ = image.height();
    color_ = color & 0xFFFFFF;
    // Rounded up to whole words, plus a clear word at each end: width 100 gives 2 + 2 = 4.
    stride_ = (width_ + PixelsPerWord - 1) / PixelsPerWord + 2;
    remaining_.assign(std::size_t(height_ + 2 * GuardRows) * std::size_t(stride_), 0);
    for (int y = 0; y < height_; ++y)
        MatchRow(image.constScanLine(y), width_, color_, Row(y) + 1);
    // Taken before any bit is cleared; every later comparison depends on it.
    original_ = remaining_;
}

void BitMask::CopyCleared(int y, int first, int count, Word* out) const {
    const Word* original = OriginalRow(y) + 1 + first;
    const Word* remaining = RemainingRow(y) + 1 + first;
    for (int k = 0; k < count; ++k)
        out[k] = original[k] & ~remaining[k];
}

QRect BitMask::PaintCleared(QImage& image, TColor newColor) const {
    // Only right while the cleared pixels still hold the old color, because RecolorEight XORs
    // instead of overwriting.
    const ColorWords change(color_ ^ (newColor & 0xFFFFFF));
    const ColorWords fresh(newColor);
    int minX = width_, maxX = -1, minY = height_, maxY = -1;
    for (int y = 0; y < height_; ++y) {
        const Word* original = OriginalRow(y);
        const Word* remaining = RemainingRow(y);
        uchar* row = image.scanLine(y);
        for (std::ptrdiff_t k = 1; k < stride_ - 1; ++k) {
            const Word cleared = original[k] & ~remaining[k];
            if (cleared == 0)
                continue;
            const int x0 = int(k - 1) * PixelsPerWord;
            minX = std::min(minX, x0 + std::countr_zero(cleared));
            // With k = 2 and cleared = 0b1100, x0 is 64 and the row spans pixels 66 to 67.
            maxX = std::max(maxX, x0 + 63 - std::countl_zero(cleared));
            minY = std::min(minY, y);
            maxY = y;
            // A whole word of the old color simply takes the new one.
            if (cleared == ~Word(0) && x0 + PixelsPerWord <= width_) {
                PaintSixtyFour(row + 3 * x0, fresh);
                continue;
            }
            for (int g = 0; g < 8; ++g) {
                const unsigned bits = unsigned(cleared >> (8 * g)) & 0xFF;
                const int x = x0 + 8 * g;
                // RecolorEight touches 24 bytes, which could pass the row's end. At width 100 the
                // group at 96 goes pixel by pixel; bits past the width are never set.
                if (x + 8 <= width_) {
                    RecolorEight(row + 3 * x, bits, change);
                } else {
                    for (int i = 0; i < 8; ++i)
                        if (bits >> i & 1)
                            for (int c = 0; c < 3; ++c)
                                row[3 * (x + i) + c] ^= change.Bytes[c];
                }
            }
        }
    }
    // maxY stays -1 when nothing was cleared, giving an empty rectangle; otherwise both corners
    // are inclusive.
    return maxY < 0 ? QRect() : QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}
