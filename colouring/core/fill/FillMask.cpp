/*
 * Holds one bit per pixel of the colour to be filled, in two copies: the original as built and the
 * remaining one, in which a fill clears the pixels it reaches. Build compares the image with the
 * colour and must come first. PaintCleared then recolours the pixels whose bits differ between the
 * copies, by XOR, so those pixels must still have the old colour when it runs.
 */
#include "FillMask.h"

#include "EightPixels.h"
#include "FillPixels.h"
#include "SixteenPixels.h"

#include <QImage>

#include <array>
#include <bit>
#include <cstring>

namespace {

using Word = FillMask::Word;

constexpr int PixelsPerWord = 64;

Word MatchPixels(const uchar* pixels, int count, TColor colour) {
    Word bits = 0;
    for (int i = 0; i < count; ++i)
        bits |= Word(FillPixels::ColourAt(pixels + 3 * i) == colour) << i;
    return bits;
}

#ifdef __SSE2__
// Every third bit of a 12-bit number, the ones at 0, 3, 6 and 9, side by side.
constexpr std::array<std::uint8_t, 4096> EveryThirdBit = [] {
    std::array<std::uint8_t, 4096> table{};
    // Bits 3, 6 and 9 move to 1, 2 and 3: 0x48, with bits 3 and 6 set, gives 6.
    for (unsigned i = 0; i < table.size(); ++i)
        table[i] = std::uint8_t((i & 1) | (i >> 2 & 2) | (i >> 4 & 4) | (i >> 6 & 8));
    return table;
}();

// A bit per pixel of the sixteen at pixels: whether all three of its bytes match.
Word MatchSixteen(const uchar* pixels, const SixteenPixels& colour) {
    const Word sameBytes = colour.SameBytes(pixels);
    // Bit 3 * p survives only if all three bytes of pixel p match. The bits between mix
    // neighbouring pixels, and the table drops them.
    const Word samePixels = sameBytes & sameBytes >> 1 & sameBytes >> 2;
    Word bits = 0;
    for (int k = 0; k < 4; ++k)
        bits |= Word(EveryThirdBit[samePixels >> (12 * k) & 0xFFF]) << (4 * k);
    return bits;
}

void MatchRow(const uchar* row, int width, TColor colour, Word* bits) {
    const SixteenPixels vectors(colour);
    int x = 0;
    for (; x + PixelsPerWord <= width; x += PixelsPerWord) {
        Word word = 0;
        for (int k = 0; k < 4; ++k)
            word |= MatchSixteen(row + 3 * (x + 16 * k), vectors) << (16 * k);
        *bits++ = word;
    }
    // Sixteen-pixel loads could pass the row's end here; bits beyond the width stay zero.
    if (x < width)
        *bits = MatchPixels(row + 3 * x, width - x, colour);
}
#else
void MatchRow(const uchar* row, int width, TColor colour, Word* bits) {
    for (int x = 0; x < width; x += PixelsPerWord)
        *bits++ = MatchPixels(row + 3 * x, std::min(PixelsPerWord, width - x), colour);
}
#endif

// For each pattern of eight pixel bits, the three words' bytes that belong to those pixels.
const std::array<std::array<Word, 3>, 256> PixelBytes = [] {
    std::array<std::array<Word, 3>, 256> table{};
    for (unsigned bits = 0; bits < table.size(); ++bits) {
        std::uint8_t bytes[24] = {};
        for (int i = 0; i < 24; ++i)
            bytes[i] = (bits >> (i / 3) & 1) ? 0xFF : 0;
        std::memcpy(table[bits].data(), bytes, sizeof bytes);
    }
    return table;
}();

// Turns the pixels of colour old marked in bits, eight at p, into the colour that change
// leads to from old.
void RecolourEight(uchar* p, unsigned bits, const EightPixels& change) {
    for (int k = 0; k < 3; ++k) {
        Word word;
        std::memcpy(&word, p + 8 * k, sizeof word);
        // Old ^ (old ^ new) gives new, while unmarked pixels are XORed with zero and keep their
        // bytes.
        word ^= PixelBytes[bits][k] & change.words[k];
        std::memcpy(p + 8 * k, &word, sizeof word);
    }
}

} // namespace

void FillMask::Build(const QImage& image, TColor colour) {
    width_ = image.width();
    height_ = image.height();
    colour_ = colour & 0xFFFFFF;
    // A width of 100 takes two words of pixels plus an empty guard word on each side, so a stride
    // of 4.
    stride_ = (width_ + PixelsPerWord - 1) / PixelsPerWord + 2;
    remaining_.assign(std::size_t(height_ + 2 * GuardRows) * std::size_t(stride_), 0);
    for (int y = 0; y < height_; ++y)
        MatchRow(image.constScanLine(y), width_, colour_, Row(y) + 1);
    original_ = remaining_;
}

QRect FillMask::PaintCleared(QImage& image, TColor newColour) const {
    const EightPixels change(colour_ ^ (newColour & 0xFFFFFF));
    int minX = width_, maxX = -1, minY = height_, maxY = -1;
    for (int y = 0; y < height_; ++y) {
        const Word* original = OriginalRow(y);
        const Word* remaining = RemainingRow(y);
        uchar* row = image.scanLine(y);
        for (std::ptrdiff_t k = 1; k < stride_ - 1; ++k) {
            // Set in the original but no longer in the remaining copy: reached by the fill.
            const Word cleared = original[k] & ~remaining[k];
            if (cleared == 0)
                continue;
            const int x0 = int(k - 1) * PixelsPerWord;
            // With k = 2 and lowest set bit 5, the leftmost pixel is 64 + 5 = 69.
            minX = std::min(minX, x0 + std::countr_zero(cleared));
            maxX = std::max(maxX, x0 + 63 - std::countl_zero(cleared));
            minY = std::min(minY, y);
            maxY = y;
            for (int g = 0; g < 8; ++g) {
                const unsigned bits = unsigned(cleared >> (8 * g)) & 0xFF;
                const int x = x0 + 8 * g;
                // Eight pixels are 24 bytes, which must not reach past the row: at width 100, the
                // group at 96 goes pixel by pixel.
                if (x + 8 <= width_) {
                    RecolourEight(row + 3 * x, bits, change);
                } else {
                    for (int i = 0; i < 8; ++i)
                        if (bits >> i & 1)
                            for (int c = 0; c < 3; ++c)
                                row[3 * (x + i) + c] ^= change.bytes[c];
                }
            }
        }
    }
    return maxY < 0 ? QRect() : QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}
