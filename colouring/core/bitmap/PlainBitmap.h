#pragma once

#include "bitmap/BitmapHeader.h"

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// The one bitmap layout the work copies are written in: uncompressed 24-bit pixels after a
// 14-byte file header and a 40-byte info header, rows padded to four bytes. Rows run bottom-up;
// a negative height marks the top-down variant, which is read but never written.
constexpr qint64 PlainBitmapHeaderBytes = 54;

struct PlainBitmapLayout {
    int Width = 0;
    int Height = 0;
    bool TopDown = false;
    // Where the first stored row starts in the file.
    qint64 PixelStart = PlainBitmapHeaderBytes;
    qint64 RowBytes = 0;
};

// Bytes in one stored row of a picture this wide, with its padding.
qint64 PlainBitmapRowBytes(qint64 width);

// The layout of a file with this header whose size is fileSize; empty unless the file is exactly
// this layout, complete, and one that Qt's own decoder reads into the same pixels within
// allocationLimitMegabytes of 32-bit image.
std::optional<PlainBitmapLayout> PlainBitmapLayoutOf(const BitmapHeader& header, qint64 fileSize,
                                                     int allocationLimitMegabytes);

// The two headers of a bottom-up picture of this size, as Qt's own writer sets them.
QByteArray PlainBitmapHeader(int width, int height, int dotsPerMeterX, int dotsPerMeterY);
