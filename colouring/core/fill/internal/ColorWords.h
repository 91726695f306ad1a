#pragma once

#include "types/TColor.h"

#include <QImage>

#include <cstdint>
#include <cstring>

// One colour repeated over eight pixels of a 24-bit row: 24 bytes, which are three whole words.
struct ColorWords {
    using Word = std::uint64_t;
    static constexpr int Pixels = 8;
    static constexpr int ByteCount = Pixels * 3;
    static constexpr int WordCount = ByteCount / 8;

    explicit ColorWords(TColor color) : Pixel(color & 0xFFFFFF) {
        for (int i = 0; i < ByteCount; ++i)
            Bytes[i] = uchar(color >> (8 * (i % 3)));
        std::memcpy(Words, Bytes, sizeof Words);
    }

    TColor Pixel;
    uchar Bytes[ByteCount];
    Word Words[WordCount];
};

// A colour as the three bytes of a pixel of format read as one number, as ColorAt reads them:
// the fill compares and paints bytes, whichever order they stand in.
inline TColor StoredColor(TColor color, QImage::Format format) {
    color &= 0xFFFFFF;
    if (format == QImage::Format_BGR888)
        return (color >> 16) | (color & 0x00FF00) | ((color & 0xFF) << 16);
    return color;
}

// The three bytes of the 24-bit pixel at pixel, the first lowest.
inline TColor ColorAt(const uchar* pixel) {
    std::uint16_t firstTwo;
    std::memcpy(&firstTwo, pixel, sizeof firstTwo);
    return firstTwo | (pixel[2] << 16);
}
