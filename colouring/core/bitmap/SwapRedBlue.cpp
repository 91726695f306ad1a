#include "bitmap/SwapRedBlue.h"

#include <QtEndian>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

// Each pixel but the last as one four-byte word whose extra byte the next pixel overwrites.
void SwapByWords(const uchar* from, uchar* to, qsizetype count) {
    if (count <= 0)
        return;
    for (qsizetype i = 0; i < count - 1; ++i, from += 3, to += 3)
        qToUnaligned(qToLittleEndian(qbswap(qFromLittleEndian<quint32>(from)) >> 8), to);
    to[0] = from[2];
    to[1] = from[1];
    to[2] = from[0];
}

#if defined(__x86_64__) || defined(__i386__)
// Five pixels per 16-byte shuffle; the 16th byte, which belongs to the next pixel, is stored
// unchanged and then overwritten with that pixel. Loads and stores stay inside the ranges.
__attribute__((target("ssse3"))) void SwapByShuffles(const uchar* from, uchar* to,
                                                     qsizetype count) {
    const __m128i order = _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 14, 13, 12, 15);
    qsizetype i = 0;
    for (; i + 6 <= count; i += 5) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i * 3));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i * 3), _mm_shuffle_epi8(pixels, order));
    }
    SwapByWords(from + i * 3, to + i * 3, count - i);
}
#endif

using Swap = void (*)(const uchar*, uchar*, qsizetype);

Swap Fastest() {
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("ssse3"))
        return SwapByShuffles;
#endif
    return SwapByWords;
}

} // namespace

void SwapRedBlue(const uchar* from, uchar* to, qsizetype count) {
    static const Swap swap = Fastest();
    swap(from, to, count);
}
