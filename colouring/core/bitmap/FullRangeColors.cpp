/*
 * Recomputes a decoded picture's colours from its stored pixels, pairing each image row with its
 * file row and scaling the masked channels one by one.
 */
#include "bitmap/FullRangeColors.h"

#include <QtEndian>

#include <bit>

int FullRangeChannel(quint32 pixel, quint32 mask) {
    // An empty mask would make the shift below as wide as the type and the divisor zero.
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const quint64 largest = mask >> shift;
    const quint64 value = (pixel & mask) >> shift;
    // Adding largest before dividing by twice largest rounds to nearest: 16 in a five-bit channel
    // gives (8160 + 31) / 62 = 132.
    return int((2 * value * 255 + largest) / (2 * largest));
}

void ApplyFullRangeColors(QImage& picture, const BitmapHeader& header, const QByteArray& rows) {
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
        return;
    const int pixelBytes = header.BitsPerPixel / 8;
    const qint64 rowBytes = header.RowBytes();
    const int height = picture.height();
    // With too few bytes the picture keeps the colours Qt gave it.
    if (rows.size() < rowBytes * height)
        return;
    const auto [red, green, blue] = header.ColorMasks;
    for (int y = 0; y < height; ++y) {
        const int stored = header.Height < 0 ? y : height - 1 - y;
        const uchar* in = reinterpret_cast<const uchar*>(rows.constData()) + stored * rowBytes;
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x, in += pixelBytes) {
            const quint32 pixel =
                pixelBytes == 2 ? qFromLittleEndian<quint16>(in) : qFromLittleEndian<quint32>(in);
            out[x] = qRgba(FullRangeChannel(pixel, red), FullRangeChannel(pixel, green),
                           FullRangeChannel(pixel, blue), qAlpha(out[x]));
        }
    }
}
