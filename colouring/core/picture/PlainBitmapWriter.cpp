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
    if (device.write(PlainBitmapHeader(rgb.width(), rgb.height(), rgb.dotsPerMeterX(),
                                       rgb.dotsPerMeterY())) != PlainBitmapHeaderBytes)
        return false;
    const int rowsPerBlock = int((BlockBytes + rowBytes - 1) / rowBytes);
    // Zeroed once: the padding after each row stays zero.
    QByteArray block(std::min<qint64>(rowsPerBlock, rgb.height()) * rowBytes, '\0');
    for (int y = rgb.height() - 1; y >= 0;) {
        const int rows = std::min(rowsPerBlock, y + 1);
        uchar* to = reinterpret_cast<uchar*>(block.data());
        for (int i = 0; i < rows; ++i, --y, to += rowBytes)
            SwapRedBlue(rgb.constScanLine(y), to, rgb.width());
        const qint64 bytes = rows * rowBytes;
        if (device.write(block.constData(), bytes) != bytes)
            return false;
    }
    return true;
}
