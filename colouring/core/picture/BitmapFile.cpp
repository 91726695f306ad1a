#include "BitmapFile.h"

#include "BlockReader.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <QtNumeric>

#include <algorithm>
#include <limits>

namespace {

// Enough for a 7680 x 4320 picture at 32 bits per pixel, with room to spare.
constexpr int AllocationLimitMegabytes = 512;

constexpr qint64 FileHeaderSize = 14;
constexpr qint64 HeadBytes = FileHeaderSize + 40;
constexpr quint32 OldHeaderSize = 12;
constexpr quint32 V4HeaderSize = 108;
constexpr quint32 Rle8 = 1;
constexpr quint32 Rle4 = 2;
constexpr quint32 BitFields = 3;

template <class T> T Field(const QByteArray& head, qint64 offset) {
    return qFromLittleEndian<T>(head.constData() + offset);
}

constexpr qint64 Unbounded = std::numeric_limits<qint64>::max();

// The file size that the headers promise: where the pixel data starts plus its length. Qt 6.4
// reads a file cut short as a partly blank picture without any error, so the length is checked
// here, from the header fields alone. Zero when the headers are too short or describe no image:
// the decoder refuses those itself. Run-length data without a stated length cannot be told
// complete without decoding it, so it promises more than any file holds.
qint64 PromisedFileSize(const QByteArray& head) {
    if (head.size() < FileHeaderSize + 4)
        return 0;
    const quint32 headerSize = Field<quint32>(head, FileHeaderSize);
    // Qt reads the 40-byte layout for these sizes and the old 16-bit one for any other.
    const bool wide =
        headerSize == 40 || headerSize == 64 || headerSize == V4HeaderSize || headerSize == 124;
    if (head.size() < (wide ? HeadBytes : FileHeaderSize + OldHeaderSize))
        return 0;
    const qint64 width = wide ? Field<qint32>(head, 18) : Field<qint16>(head, 18);
    const qint64 height = wide ? Field<qint32>(head, 22) : Field<qint16>(head, 20);
    const quint16 bits = Field<quint16>(head, wide ? 28 : 24);
    const quint32 compression = wide ? Field<quint32>(head, 30) : 0;
    const quint32 imageSize = wide ? Field<quint32>(head, 34) : 0;
    const quint32 coloursUsed = wide ? Field<quint32>(head, 46) : 0;
    if (width <= 0 || height == 0 || bits == 0 || bits > 32)
        return 0;

    const qint64 colours = bits > 8 ? 0 : coloursUsed != 0 ? coloursUsed : qint64(1) << bits;
    const qint64 masks = compression == BitFields && headerSize < V4HeaderSize ? 12 : 0;
    const qint64 tableEntry = headerSize == OldHeaderSize ? 3 : 4;
    // The decoder takes the data offset only when it lies past the headers and colour table.
    const qint64 pixelStart = std::max<qint64>(
        Field<quint32>(head, 10), FileHeaderSize + headerSize + masks + colours * tableEntry);
    if (compression == Rle8 || compression == Rle4)
        return imageSize == 0 ? Unbounded : pixelStart + imageSize;
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    qint64 pixelBytes = 0;
    if (qMulOverflow(rowBytes, height < 0 ? -height : height, &pixelBytes))
        return Unbounded;
    return pixelStart + pixelBytes;
}

} // namespace

std::optional<QImage> ReadBitmapFile(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    if (file.size() < PromisedFileSize(file.peek(HeadBytes)))
        return std::nullopt;
    BlockReader blocks(file);
    QImageReader reader(&blocks, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(AllocationLimitMegabytes);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    return image;
}
