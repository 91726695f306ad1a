#include "bitmap/PlainBitmapWriter.h"

#include "bitmap/PlainBitmap.h"
#include "bitmap/SwapRedBlue.h"
#include "durablefiles/BlockWriter.h"
#include "durablefiles/TransferFully.h"

#include <QFileDevice>
#include <QImage>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include <fcntl.h>

namespace {

// Blocks of at least a megabyte keep the system calls few.
constexpr qint64 BlockBytes = 1 << 20;

// Each stored row is the image row's pixels followed by zeros: the image's own padding bytes
// are not its to give. A megabyte of rows per call, each call's bytes sent on their way to the
// disk at once, so that the caller's fsync has little left to wait for.
bool WriteRowsInPlace(const QImage& image, QFileDevice& file) {
    static const char zeros[4] = {};
    const int fd = file.handle();
    const off_t start = off_t(file.pos());
    const qint64 rowBytes = PlainBitmapRowBytes(image.width());
    const size_t pixelBytes = size_t(image.width()) * 3;
    const size_t padding = size_t(rowBytes) - pixelBytes;
    const int piecesPerRow = padding > 0 ? 2 : 1;
    const int rowsPerCall =
        int(std::clamp<qint64>(BlockBytes / rowBytes, 1, (IOV_MAX - 1) / piecesPerRow));
    QByteArray header = PlainBitmapHeader(image.width(), image.height(), image.dotsPerMeterX(),
                                          image.dotsPerMeterY());
    std::vector<iovec> pieces;
    pieces.reserve(size_t(rowsPerCall * piecesPerRow + 1));
    pieces.push_back({header.data(), size_t(header.size())});
    off_t offset = start;
    off_t passedOn = start;
    for (int y = image.height() - 1; y >= 0;) {
        for (int i = 0; i < rowsPerCall && y >= 0; ++i, --y) {
            pieces.push_back({const_cast<uchar*>(image.constScanLine(y)), pixelBytes});
            if (padding > 0)
                pieces.push_back({const_cast<char*>(zeros), padding});
        }
        size_t bytes = 0;
        for (const iovec& piece : pieces)
            bytes += piece.iov_len;
        if (!TransferFully(pwritev, fd, pieces.data(), int(pieces.size()), offset))
            return false;
        offset += off_t(bytes);
        // Only a hint to start writing back: the caller's fsync still decides when it is safe.
        sync_file_range(fd, passedOn, offset - passedOn, SYNC_FILE_RANGE_WRITE);
        passedOn = offset;
        pieces.clear();
    }
    return file.seek(offset);
}

} // namespace

bool WritePlainBitmap(const QImage& image, QIODevice& device) {
    const bool swap = image.format() == QImage::Format_RGB888;
    const QImage picture = swap ? image : image.convertToFormat(QImage::Format_BGR888);
    if (picture.isNull())
        return false;
    const qint64 rowBytes = PlainBitmapRowBytes(picture.width());
    const qint64 pixelBytes = qint64(picture.width()) * 3;
    const QByteArray header = PlainBitmapHeader(picture.width(), picture.height(),
                                                picture.dotsPerMeterX(), picture.dotsPerMeterY());
    const int rowsPerBlock = int((BlockBytes + rowBytes - 1) / rowBytes);
    // The header travels in the first block, so that every block but the last is at least a
    // megabyte and a BlockWriter passes it on without copying it again.
    QByteArray block(header.size() + std::min<qint64>(rowsPerBlock, picture.height()) * rowBytes,
                     Qt::Uninitialized);
    std::copy(header.begin(), header.end(), block.begin());
    qint64 start = header.size();
    for (int y = picture.height() - 1; y >= 0; start = 0) {
        const int rows = std::min(rowsPerBlock, y + 1);
        uchar* to = reinterpret_cast<uchar*>(block.data()) + start;
        for (int i = 0; i < rows; ++i, --y, to += rowBytes) {
            if (swap)
                SwapRedBlue(picture.constScanLine(y), to, picture.width());
            else
                std::memcpy(to, picture.constScanLine(y), size_t(pixelBytes));
            std::fill(to + pixelBytes, to + rowBytes, uchar(0));
        }
        const qint64 bytes = start + rows * rowBytes;
        if (device.write(block.constData(), bytes) != bytes)
            return false;
    }
    return true;
}

bool WritePlainBitmapFile(const QImage& image, QFileDevice& file) {
    if (image.format() == QImage::Format_BGR888 && !image.isNull())
        return file.flush() && WriteRowsInPlace(image, file);
    BlockWriter blocks(file);
    return WritePlainBitmap(image, blocks) && blocks.Finish();
}
