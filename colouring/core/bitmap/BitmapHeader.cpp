/*
 * Turns the leading bytes of a bitmap file into a BitmapHeader and answers questions about its
 * layout. ParseBitmapHeader first reads the info header's size, which decides the offsets and
 * widths of the fields after it, then settles the colour masks and last computes where the pixels
 * start. The length of head is checked before each of these reads, as Field does no check of its
 * own.
 */
#include "bitmap/BitmapHeader.h"

#include "bitmap/HeaderFields.h"

#include <algorithm>

namespace {

constexpr quint32 OldHeaderSize = 12;
constexpr quint32 V4HeaderSize = 108;
constexpr quint32 Rle8 = 1;
constexpr quint32 Rle4 = 2;
constexpr quint32 BitFields = 3;

} // namespace

bool BitmapHeader::IsRunLength() const {
    return Compression == Rle8 || Compression == Rle4;
}

// A 16-bit picture counts even when uncompressed, since its channels share two bytes; an
// uncompressed 32-bit one does not.
bool BitmapHeader::HasBitFields() const {
    return (BitsPerPixel == 16 && (Compression == Uncompressed || Compression == BitFields)) ||
           (BitsPerPixel == 32 && Compression == BitFields);
}

qint64 BitmapHeader::RowBytes() const {
    // Rounds the row's bits up to whole 32-bit words: width 5 at 24 bits is 120 bits, (120 + 31) /
    // 32 = 4 words, so 16 bytes.
    return (Width * BitsPerPixel + 31) / 32 * 4;
}

std::optional<BitmapHeader> ParseBitmapHeader(const QByteArray& head) {
    if (head.size() < FileHeaderBytes + 4)
        return std::nullopt;
    const quint32 headerSize = Field<quint32>(head, FileHeaderBytes);
    // Qt reads the 40-byte layout for these sizes and the old 16-bit one for any other.
    const bool wide = headerSize == InfoHeaderBytes || headerSize == 64 ||
                      headerSize == V4HeaderSize || headerSize == 124;
    if (head.size() < FileHeaderBytes + (wide ? InfoHeaderBytes : OldHeaderSize))
        return std::nullopt;
    BitmapHeader header;
    header.Signature = head.startsWith("BM");
    header.InfoHeaderSize = headerSize;
    header.Planes = wide ? Field<quint16>(head, 26) : 0;
    header.StatedPixelStart = Field<qint32>(head, 10);
    header.Width = wide ? Field<qint32>(head, 18) : Field<qint16>(head, 18);
    header.Height = wide ? Field<qint32>(head, 22) : Field<qint16>(head, 20);
    header.BitsPerPixel = Field<quint16>(head, wide ? 28 : 24);
    header.Compression = wide ? Field<quint32>(head, 30) : Uncompressed;
    header.ImageSize = wide ? Field<quint32>(head, 34) : 0;
    const quint32 colorsUsed = wide ? Field<quint32>(head, 46) : 0;
    if (header.Width <= 0 || header.Height == 0 || header.BitsPerPixel == 0 ||
        header.BitsPerPixel > 32)
        return std::nullopt;

    // From version 4 on the masks are part of the header; before, they follow it.
    const bool masksFollow = header.Compression == BitFields && headerSize < V4HeaderSize;
    // After a 64-byte header the masks start at 14 + 64 = 78 and end at 90, which is why
    // BitmapHeadBytes is 90. For a 40-byte header both branches give 54.
    const qint64 masksAt = masksFollow ? FileHeaderBytes + headerSize : FileHeaderBytes + 40;
    if (header.HasBitFields() && header.Compression == Uncompressed) {
        header.ColorMasks = {0x7C00, 0x03E0, 0x001F};
    } else if (header.HasBitFields()) {
        if (head.size() < masksAt + 12)
            return std::nullopt;
        for (int i = 0; i < 3; ++i)
            header.ColorMasks[i] = Field<quint32>(head, masksAt + 4 * i);
    }

    const bool paletted = header.BitsPerPixel <= 8;
    // A stated count of 0 means a full table: 8 bits give 256 colours, which at four bytes each
    // put the pixels at 14 + 40 + 1024 = 1078 or later. The count is 64-bit so that a huge stated
    // one cannot overflow the sum.
    const qint64 colors = !paletted         ? 0
                          : colorsUsed != 0 ? colorsUsed
                                            : qint64(1) << header.BitsPerPixel;
    // The old 12-byte header is followed by three-byte colours, the later ones by four-byte
    // colours.
    const qint64 tableEntry = headerSize == OldHeaderSize ? 3 : 4;
    // The decoder takes the data offset only when it lies past the headers and colour table.
    header.PixelStart = std::max<qint64>(Field<quint32>(head, 10), FileHeaderBytes + headerSize +
                                                                       (masksFollow ? 12 : 0) +
                                                                       colors * tableEntry);
    return header;
}
