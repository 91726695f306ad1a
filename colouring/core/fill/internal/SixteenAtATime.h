#pragma once

#include "fill/internal/ColorWords.h"
#include "types/TColor.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

// The fill's steps that go sixteen pixels at a time with SSE2, and their portable forms for
// processors without it or for builds with PINSOLA_PORTABLE_FILL. The only place that knows
// which of the two is built.

namespace sixteen_at_a_time {

using Word = std::uint64_t;
inline constexpr int PixelsPerWord = 64;

// A bit per pixel of the count (at most 64) at pixels: whether it has color.
inline Word MatchPixels(const uchar* pixels, int count, TColor color) {
    Word bits = 0;
    for (int i = 0; i < count; ++i)
        bits |= Word(ColorAt(pixels + 3 * i) == color) << i;
    return bits;
}

} // namespace sixteen_at_a_time

#if defined(__SSE2__) && !defined(PINSOLA_PORTABLE_FILL)
#include <emmintrin.h>

// One color repeated over sixteen pixels of a 24-bit row: 48 bytes in three vectors.
class ColorVectors {
public:
    explicit ColorVectors(TColor color) {
        std::uint8_t bytes[48];
        for (int i = 0; i < 48; ++i)
            bytes[i] = std::uint8_t(color >> (8 * (i % 3)));
        for (int k = 0; k < 3; ++k)
            vectors_[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * k));
    }

    // A bit per byte of the 48 at p, set where it matches: three bytes per pixel.
    std::uint64_t SameBytes(const uchar* p) const {
        std::uint64_t same = 0;
        for (int k = 0; k < 3; ++k)
            same |=
                std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(Load(p, k), vectors_[k]))))
                << (16 * k);
        return same;
    }

    bool AllSame(const uchar* p) const {
        const __m128i same = _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(Load(p, 0), vectors_[0]),
                                                         _mm_cmpeq_epi8(Load(p, 1), vectors_[1])),
                                           _mm_cmpeq_epi8(Load(p, 2), vectors_[2]));
        return _mm_movemask_epi8(same) == 0xFFFF;
    }

    void Store(uchar* p) const {
        for (int k = 0; k < 3; ++k)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 16 * k), vectors_[k]);
    }

private:
    static __m128i Load(const uchar* p, int k) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    }

    __m128i vectors_[3];
};

// Paints long runs of the old color sixteen pixels at a time.
class SixteenPixelPainter {
public:
    SixteenPixelPainter(TColor oldColor, TColor newColor) : old_(oldColor), new_(newColor) {}

    // Paints from pixel x on while all sixteen pixels ahead are old; returns the first pixel
    // left unpainted.
    [[gnu::always_inline]] int PaintWhileOld(uchar* row, int x, int width) const {
        // Copied out, as the painting could otherwise overwrite them for all the compiler knows.
        const ColorVectors old = old_;
        const ColorVectors fresh = new_;
        for (; x + 16 <= width && old.AllSame(row + qsizetype(x) * 3); x += 16)
            fresh.Store(row + qsizetype(x) * 3);
        return x;
    }

private:
    ColorVectors old_;
    ColorVectors new_;
};

namespace sixteen_at_a_time {

// Every third bit of a 12-bit number, the ones at 0, 3, 6 and 9, side by side.
inline constexpr std::array<std::uint8_t, 4096> EveryThirdBit = [] {
    std::array<std::uint8_t, 4096> table{};
    for (unsigned i = 0; i < table.size(); ++i)
        table[i] = std::uint8_t((i & 1) | (i >> 2 & 2) | (i >> 4 & 4) | (i >> 6 & 8));
    return table;
}();

// A bit per pixel of the sixteen at pixels: whether all three of its bytes match.
inline Word MatchSixteen(const uchar* pixels, const ColorVectors& color) {
    const Word sameBytes = color.SameBytes(pixels);
    const Word samePixels = sameBytes & sameBytes >> 1 & sameBytes >> 2;
    Word bits = 0;
    for (int k = 0; k < 4; ++k)
        bits |= Word(EveryThirdBit[samePixels >> (12 * k) & 0xFFF]) << (4 * k);
    return bits;
}

} // namespace sixteen_at_a_time

// Sets a bit per pixel of the row where it has color, a word per 64 pixels from bits on.
inline void MatchRow(const uchar* row, int width, TColor color, std::uint64_t* bits) {
    using namespace sixteen_at_a_time;
    const ColorVectors vectors(color);
    int x = 0;
    for (; x + PixelsPerWord <= width; x += PixelsPerWord) {
        Word word = 0;
        for (int k = 0; k < 4; ++k)
            word |= MatchSixteen(row + 3 * (x + 16 * k), vectors) << (16 * k);
        *bits++ = word;
    }
    if (x < width)
        *bits = MatchPixels(row + 3 * x, width - x, color);
}

#else

// Paints long runs of the old color sixteen pixels at a time, in 64-bit words; the compiler is
// free to use whatever vectors the processor has.
class SixteenPixelPainter {
public:
    SixteenPixelPainter(TColor oldColor, TColor newColor) : old_(oldColor), new_(newColor) {}

    // Paints from pixel x on while all sixteen pixels ahead are old; returns the first pixel
    // left unpainted.
    [[gnu::always_inline]] int PaintWhileOld(uchar* row, int x, int width) const {
        using Word = ColorWords::Word;
        // Copied out, as the painting could otherwise overwrite them for all the compiler knows.
        const ColorWords old = old_;
        const ColorWords fresh = new_;
        for (; x + 16 <= width; x += 16) {
            uchar* p = row + qsizetype(x) * 3;
            Word differ = 0;
            for (int k = 0; k < 6; ++k) {
                Word word;
                std::memcpy(&word, p + 8 * k, sizeof word);
                differ |= word ^ old.Words[k % 3];
            }
            if (differ != 0)
                break;
            for (int k = 0; k < 6; ++k)
                std::memcpy(p + 8 * k, &fresh.Words[k % 3], sizeof(Word));
        }
        return x;
    }

private:
    ColorWords old_;
    ColorWords new_;
};

namespace sixteen_at_a_time {

// A bit per pixel of the eight at pixels, 24 bytes: whether all three of its bytes match. Each
// word read holds two whole pixels in its low 48 bits, whose two 24-bit fields are tested for
// zero at once, so no bit needs gathering from a byte.
inline Word MatchEight(const uchar* pixels, const ColorWords& color) {
    // Each field but its top bit, and each field's top bit.
    constexpr Word Low = 0x00007FFFFF7FFFFF;
    constexpr Word Top = 0x0000800000800000;
    // The color twice over, in the low 48 bits.
    const Word pair = color.Words[0];
    Word x[4];
    for (int j = 0; j < 3; ++j)
        std::memcpy(&x[j], pixels + 6 * j, sizeof x[j]);
    // The last two pixels, read without going past the 24 bytes.
    std::memcpy(&x[3], pixels + 16, sizeof x[3]);
    x[3] >>= 16;
    Word differs[4];
    for (int j = 0; j < 4; ++j) {
        x[j] ^= pair;
        // A field's top bit, set where the field is not zero.
        differs[j] = (((x[j] & Low) + Low) | x[j]) & Top;
    }
    // Pixels 0, 2, 4 and 6 at bits 0, 2, 4 and 6; pixels 1, 3, 5 and 7 at bits 24 to 30.
    const Word spread = differs[0] >> 23 | differs[1] >> 21 | differs[2] >> 19 | differs[3] >> 17;
    return ~(spread | spread >> 23) & 0xFF;
}

} // namespace sixteen_at_a_time

// Sets a bit per pixel of the row where it has color, a word per 64 pixels from bits on.
inline void MatchRow(const uchar* row, int width, TColor color, std::uint64_t* bits) {
    using namespace sixteen_at_a_time;
    const ColorWords words(color);
    int x = 0;
    for (; x + PixelsPerWord <= width; x += PixelsPerWord) {
        Word word = 0;
        for (int k = 0; k < 8; ++k)
            word |= MatchEight(row + 3 * (x + 8 * k), words) << (8 * k);
        *bits++ = word;
    }
    if (x < width)
        *bits = MatchPixels(row + 3 * x, width - x, color);
}

#endif
