#include "drawing/BgrToXrgb.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

void ByPixels(const uchar* from, quint32* to, qsizetype count) {
    for (qsizetype i = 0; i < count; ++i, from += 3)
        to[i] = 0xff000000u | quint32(from[2]) << 16 | quint32(from[1]) << 8 | from[0];
}

#if defined(__x86_64__) || defined(__i386__)
// Sixteen pixels per round: three 16-byte loads cover exactly their 48 bytes, and each of the
// four stores takes the next 12 of them, spread over four 4-byte pixels whose top byte is then
// set. The rest go pixel by pixel, so no load reaches past the last pixel.
__attribute__((target("ssse3"))) void ByShuffles(const uchar* from, quint32* to, qsizetype count) {
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i opaque = _mm_set1_epi32(int(0xff000000u));
    qsizetype i = 0;
    for (; i + 16 <= count; i += 16) {
        const uchar* in = from + i * 3;
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 32));
        const __m128i pixels[4] = {a, _mm_alignr_epi8(b, a, 12), _mm_alignr_epi8(c, b, 8),
                                   _mm_srli_si128(c, 4)};
        auto* out = reinterpret_cast<__m128i*>(to + i);
        for (int k = 0; k < 4; ++k)
            _mm_storeu_si128(out + k, _mm_or_si128(_mm_shuffle_epi8(pixels[k], spread), opaque));
    }
    ByPixels(from + i * 3, to + i, count - i);
}
#endif

using Convert = void (*)(const uchar*, quint32*, qsizetype);

Convert Fastest() {
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("ssse3"))
        return ByShuffles;
#endif
    return ByPixels;
}

} // namespace

void BgrToXrgb(const uchar* from, quint32* to, qsizetype count) {
    static const Convert convert = Fastest();
    convert(from, to, count);
}
