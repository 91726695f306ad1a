#include "bitmap/PlainBitmap.h"

#include "bitmap/HeaderFields.h"

#include <algorithm>
#include <climits>

namespace {

constexpr quint16 BitsPerPixel = 24;
// Qt's writer stores 72 dots per inch when the picture states none.
constexpr int DefaultDotsPerMeter = 2834;

} // namespace

qint64 PlainBitmapRowBytes(qint64 width) {
    return (width * BitsPerPixel + 31) / 32 * 4;
}

std::optional<PlainBitmapLayout> PlainBitmapLayoutOf(const BitmapHeader& header, qint64 fileSize,
                                                     int allocationLimitMegabytes) {
    if (!header.Signature || header.InfoHeaderSize != InfoHeaderBytes || header.Planes != 1 ||
        header.BitsPerPixel != BitsPerPixel || header.Compression != Uncompressed)
        return std::nullopt;
    const qint64 width = header.Width;
    if (width <= 0 || header.Height == 0 || header.Height == INT_MIN)
        return std::nullopt;
    const qint64 height = qAbs(header.Height);
    // Qt decodes into 32-bit pixels, counts a row's length in an int and refuses a picture whose
    // image would pass the allocation limit; anything near those bounds is left to it.
    if (width * BitsPerPixel + 31 > INT_MAX ||
        width * height * 4 > (qint64(allocationLimitMegabytes) << 20))
        return std::nullopt;
    PlainBitmapLayout layout;
    layout.Width = int(width);
    layout.Height = int(height);
    layout.TopDown = header.Height < 0;
    layout.RowBytes = PlainBitmapRowBytes(width);
    // Qt moves to the stated data offset only when it lies past the headers.
    layout.PixelStart = std::max<qint64>(header.StatedPixelStart, PlainBitmapHeaderBytes);
    // Qt reads a file cut short as a partly blank picture.
    if (fileSize < layout.PixelStart + layout.RowBytes * height)
        return std::nullopt;
    return layout;
}

QByteArray PlainBitmapHeader(int width, int height, int dotsPerMeterX, int dotsPerMeterY) {
    const qint64 pixelBytes = PlainBitmapRowBytes(width) * height;
    QByteArray head(PlainBitmapHeaderBytes, '\0');
    head[0] = 'B';
    head[1] = 'M';
    SetField<quint32>(head, 2, quint32(PlainBitmapHeaderBytes + pixelBytes));
    SetField<quint32>(head, 10, quint32(PlainBitmapHeaderBytes));
    SetField<quint32>(head, FileHeaderBytes, InfoHeaderBytes);
    SetField<qint32>(head, 18, width);
    SetField<qint32>(head, 22, height);
    SetField<quint16>(head, 26, 1);
    SetField<quint16>(head, 28, BitsPerPixel);
    SetField<quint32>(head, 30, Uncompressed);
    SetField<quint32>(head, 34, quint32(pixelBytes));
    SetField<qint32>(head, 38, dotsPerMeterX != 0 ? dotsPerMeterX : DefaultDotsPerMeter);
    SetField<qint32>(head, 42, dotsPerMeterY != 0 ? dotsPerMeterY : DefaultDotsPerMeter);
    return head;
}
