#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <optional>

// The header fields of a Windows bitmap file that the loader relies on, read the way Qt's
// decoder reads them, so that both agree on where the pixels lie and how they are laid out.
struct BitmapHeader {
    bool Signature = false;      // the file starts with "BM"
    quint32 InfoHeaderSize = 0;  // 40 for the plain layout
    int Planes = 0;              // 1 in any valid file; 0 for the old 12-byte header
    qint32 StatedPixelStart = 0; // the data offset field as stored; negative ones are ignored
    qint64 Width = 0;
    qint64 Height = 0; // negative when the top row comes first
    int BitsPerPixel = 0;
    quint32 Compression = 0;
    quint32 ImageSize = 0; // the stated length of the pixel data; 0 when not stated
    qint64 PixelStart = 0; // file offset of the first stored row
    // Red, green and blue masks of a bit-field layout (5-5-5 for a 16-bit one without masks);
    // all zero for any other layout.
    std::array<quint32, 3> ColorMasks{};

    bool IsRunLength() const;
    // The colours are masked out of 16- or 32-bit pixels rather than stored a byte each.
    bool HasBitFields() const;
    // Length of one stored row of an uncompressed layout, padded to four bytes.
    qint64 RowBytes() const;
};

// The most leading bytes of a file that the header fields can occupy.
inline constexpr qint64 BitmapHeadBytes = 90;

// Reads the fields from the file's leading bytes. Empty when the bytes are too few for the
// headers or describe no image (no width, no height, or no valid bit count): the decoder refuses
// those files too.
std::optional<BitmapHeader> ParseBitmapHeader(const QByteArray& head);
