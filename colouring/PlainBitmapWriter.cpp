#include "PlainBitmapWriter.h"

#include "PlainBitmap.h"

#include <QIODevice>
#include <QImage>
#include <QtEndian>

#include <algorithm>

namespace {

// Blocks of at least a megabyte keep the system calls few.
constexpr qint64 BlockBytes = 1 << 20;

// R, G, B becomes B, G, R. Each pixel but the last is moved as one four-byte word whose extra
// byte the next pixel overwrites.
void StoreBgrRow(const uchar* rgb, int width, uchar* bgr) {
    const int last = width - 1;
    for (int x = 0; x < last; ++x, rgb += 3, bgr += 3)
        qToUnaligned(qToLittleEndian(qbswap(qFromLittleEndian<quint32>(rgb)) >> 8), bgr);
    bgr[0] = rgb[2];
    bgr[1] = rgb[1];
    bgr[2] = rgb[0];
}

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
            StoreBgrRow(rgb.constScanLine(y), rgb.width(), to);
        const qint64 bytes = rows * rowBytes;
        if (device.write(block.constData(), bytes) != bytes)
            return false;
    }
    return true;
}
