#pragma once

#include "TColor.h"

#include <QtGlobal>

#ifdef __SSE2__
#include <emmintrin.h>

#include <cstdint>

// A colour over sixteen pixels of a 24-bit row: 48 bytes in three vectors.
class SixteenPixels {
public:
    explicit SixteenPixels(TColor colour) {
        std::uint8_t bytes[48];
        for (int i = 0; i < 48; ++i)
            bytes[i] = std::uint8_t(colour >> (8 * (i % 3)));
        for (int k = 0; k < 3; ++k)
            vectors_[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * k));
    }

    // A bit per byte of the 48 at p, set where it matches: three bytes per pixel.
    std::uint64_t SameBytes(const uchar* p) const {
        std::uint64_t same = 0;
        for (int k = 0; k < 3; ++k)
            same |= std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(Load(p, k),
                                                                             vectors_[k]))))
                    << (16 * k);
        return same;
    }

    bool AllSame(const uchar* p) const {
        const __m128i same = _mm_and_si128(
            _mm_and_si128(_mm_cmpeq_epi8(Load(p, 0), vectors_[0]),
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
#endif
