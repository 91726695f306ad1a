#include "PlainBitmapWriter.h"

#include "PlainBitmap.h"
#include "SwapRedBlue.h"

#include <QIODevice>
#include <QImage>

#include <algorithm>

namespace {

// Blocks of at least a megabyte keep the system calls few.
constexpr qint64 BlockBytes = 1 << 20;

} // namespace

bool WritePlainBitmap(const QImage& image, QIODevice& device) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull())
        return false;
    const qint64 rowBytes = PlainBitmapRowBytes(rgb.width());
    const qint64 pixelBytes = qint64(rgb.width()) * 3;
    const QByteArray header =
        PlainBitmapHeader(rgb.width(), rgb.height(), rgb.dotsPerMeterX(), rgb.dotsPerMeterY());
    const int rowsPerBlock = int((BlockBytes + rowBytes - 1) / rowBytes);
    // The header travels in the first block, so that every block but the last is at least a
    // megabyte and a BlockWriter passes it on without copying it again.
    QByteArray block(header.size() + std::min<qint64>(rowsPerBlock, rgb.height()) * rowBytes,
                     Qt::Uninitialized);
    std::copy(header.begin(), header.end(), block.begin());
    qint64 start = header.size();
    for (int y = rgb.height() - 1; y >= 0; start = 0) {
        const int rows = std::min(rowsPerBlock, y + 1);
        uchar* to = reinterpret_cast<uchar*>(block.data()) + start;
        for (int i = 0; i < rows; ++i, --y, to += rowBytes) {
            SwapRedBlue(rgb.constScanLine(y), to, rgb.width());
            std::fill(to + pixelBytes, to + rowBytes, uchar(0));
        }
        const qint64 bytes = start + rows * rowBytes;
        if (device.write(block.constData(), bytes) != bytes)
            return false;
    }
    return true;
}
