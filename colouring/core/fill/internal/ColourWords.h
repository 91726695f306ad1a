#pragma once

#include "TColor.h"

#include <QtGlobal>

#include <cstdint>
#include <cstring>

// One colour repeated over eight pixels of a 24-bit row: 24 bytes, which are three whole words.
struct ColourWords {
    using Word = std::uint64_t;
    static constexpr int Pixels = 8;
    static constexpr int Bytes = Pixels * 3;
    static constexpr int Words = Bytes / 8;

    explicit ColourWords(TColor colour) : pixel(colour & 0xFFFFFF) {
        for (int i = 0; i < Bytes; ++i)
            bytes[i] = uchar(colour >> (8 * (i % 3)));
        std::memcpy(words, bytes, sizeof words);
    }

    TColor pixel;
    uchar bytes[Bytes];
    Word words[Words];
};

// The colour of the 24-bit pixel at pixel.
inline TColor ColourAt(const uchar* pixel) {
    std::uint16_t redGreen;
    std::memcpy(&redGreen, pixel, sizeof redGreen);
    return redGreen | (pixel[2] << 16);
}
