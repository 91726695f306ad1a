#include "bitmap/BitmapFile.h"

#include "bitmap/BitmapHeader.h"
#include "bitmap/FullRangeColors.h"
#include "bitmap/PlainBitmapReader.h"
#include "durablefiles/BlockReader.h"

#include <QFile>
#include <QImageIOHandler>
#include <QImageReader>

#include <QtNumeric>

#include <limits>

namespace {

constexpr qint64 Unbounded = std::numeric_limits<qint64>::max();

// The file size that the headers promise: where the pixel data starts plus its length. Qt 6.4
// reads a file cut short as a partly blank picture without any error, so the length is checked
// here, from the header fields alone. Run-length data may end anywhere, whatever length the
// header states: whether it was all there shows only while it is decoded.
qint64 PromisedFileSize(const BitmapHeader& header) {
    if (header.IsRunLength())
        return header.PixelStart;
    qint64 pixelBytes = 0;
    if (qMulOverflow(header.RowBytes(), qAbs(header.Height), &pixelBytes))
        return Unbounded;
    return header.PixelStart + pixelBytes;
}

// Qt's decoder draws into the image it is handed when its size and format fit, and run-length
// data may skip pixels: handed a cleared image, every pixel the file does not set shows palette
// entry 0, as an empty row of a palette picture does, instead of what the heap held.
QImage ClearedPicture(const BitmapHeader& header, QImage::Format format) {
    QImage picture;
    if (format != QImage::Format_Indexed8 ||
        !QImageIOHandler::allocateImage(QSize(int(header.Width), int(qAbs(header.Height))), format,
                                        &picture))
        return {};
    picture.fill(0);
    return picture;
}

} // namespace

std::optional<QImage> ReadBitmapFile(const QString& path) {
    PlainBitmapReader plainReader;
    return ReadBitmapFile(path, plainReader);
}

std::optional<QImage> ReadBitmapFile(const QString& path, PlainBitmapReader& plainReader,
                                     LinkRule links) {
    QFile file;
    if (!OpenForReading(file, path, links))
        return std::nullopt;
    const std::optional<BitmapHeader> header = ParseBitmapHeader(file.peek(BitmapHeadBytes));
    if (!header)
        return std::nullopt;
    if (const auto plain =
            PlainBitmapLayoutOf(*header, file.size(), BitmapAllocationLimitMegabytes))
        return plainReader.Read(file, *plain);
    if (file.size() < PromisedFileSize(*header))
        return std::nullopt;
    BlockReader blocks(file);
    QImageReader reader(&blocks, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(BitmapAllocationLimitMegabytes);
    QImage picture = ClearedPicture(*header, reader.imageFormat());
    if (!reader.read(&picture) || picture.isNull() || blocks.CameShort())
        return std::nullopt;
    if (header->HasBitFields()) {
        if (!file.seek(header->PixelStart))
            return std::nullopt;
        ApplyFullRangeColors(picture, *header, file.read(header->RowBytes() * picture.height()));
    }
    return picture;
}
