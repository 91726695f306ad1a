#pragma once

#include "types/TColor.h"

#include <QImage>

#include <cstdint>
#include <cstring>

// One colour repeated over eight pixels of a 24-bit row: 24 bytes, which are three whole words.
struct ColourWords {
    using Word = std::uint64_t;
    static constexpr int Pixels = 8;
    static constexpr int ByteCount = Pixels * 3;
    static constexpr int WordCount = ByteCount / 8;

    explicit ColourWords(TColor colour) : Pixel(colour & 0xFFFFFF) {
        for (int i = 0; i < ByteCount; ++i)
            Bytes[i] = uchar(colour >> (8 * (i % 3)));
        std::memcpy(Words, Bytes, sizeof Words);
    }

    TColor Pixel;
    uchar Bytes[ByteCount];
    Word Words[WordCount];
};

// A colour as the three bytes of a pixel of format read as one number, as ColourAt reads them:
// the fill compares and paints bytes, whichever order they stand in.
inline TColor StoredColour(TColor colour, QImage::Format format) {
    colour &= 0xFFFFFF;
    if (format == QImage::Format_BGR888)
        return (colour >> 16) | (colour & 0x00FF00) | ((colour & 0xFF) << 16);
    return colour;
}

// The three bytes of the 24-bit pixel at pixel, the first lowest.
inline TColor ColourAt(const uchar* pixel) {
    std::uint16_t firstTwo;
    std::memcpy(&firstTwo, pixel, sizeof firstTwo);
    return firstTwo | (pixel[2] << 16);
}
