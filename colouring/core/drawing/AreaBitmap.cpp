#include "AreaBitmap.h"

#include "ToQColor.h"

#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int InitialWidth = 91;
constexpr int InitialHeight = 35;

QRect Clip(const TRect& r, const QImage& image) {
    const qint64 left = std::max<qint64>(r.Left, 0);
    const qint64 top = std::max<qint64>(r.Top, 0);
    const qint64 right = std::min<qint64>(r.Right, image.width());
    const qint64 bottom = std::min<qint64>(r.Bottom, image.height());
    if (left >= right || top >= bottom)
        return {};
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

} // namespace

AreaBitmap::AreaBitmap() : image_(InitialWidth, InitialHeight, QImage::Format_RGB888) {
    image_.fill(ToQColor(BackgroundColor));
}

void AreaBitmap::SetSize(int width, int height) {
    if (width == image_.width() && height == image_.height())
        return;
    QImage resized(width, height, QImage::Format_RGB888);
    if (resized.isNull() && width > 0 && height > 0)
        throw std::bad_alloc();
    resized.fill(ToQColor(BackgroundColor));
    QPainter(&resized).drawImage(0, 0, image_);
    image_ = std::move(resized);
}

void AreaBitmap::Assign(const QImage& image) {
    image_ = image.convertToFormat(QImage::Format_RGB888);
}

TColor AreaBitmap::PixelColor(int x, int y) const {
    if (!image_.rect().contains(x, y))
        return UnreadablePixel;
    const uchar* p = image_.constScanLine(y) + qsizetype(x) * 3;
    return p[0] | (p[1] << 8) | (p[2] << 16);
}

void AreaBitmap::FillRect(const TRect& rect, TColor colour) {
    const QRect r = Clip(rect, image_);
    if (r.isEmpty())
        return;
    const uchar rgb[3] = {RedOf(colour), GreenOf(colour), BlueOf(colour)};
    uchar* first = image_.scanLine(r.top()) + qsizetype(r.left()) * 3;
    for (int x = 0; x < r.width(); ++x)
        std::memcpy(first + x * 3, rgb, 3);
    const qsizetype rowBytes = qsizetype(r.width()) * 3;
    for (int y = r.top() + 1; y <= r.bottom(); ++y)
        std::memcpy(image_.scanLine(y) + qsizetype(r.left()) * 3, first, rowBytes);
}

void AreaBitmap::StretchDraw(const TRect& rect, const QImage& source) {
    const QRect r = Clip(rect, image_);
    if (r.isEmpty() || source.isNull())
        return;
    // Bitmap files arrive as RGB32 and are read in place; a converted copy of a large picture
    // would cost more than the drawing. Other formats are converted first, unless the picture is
    // far larger than its place (a tiny run-length file can claim millions of pixels): those are
    // sampled pixel by pixel, so the work follows the area's size.
    const bool readInPlace =
        source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_RGB888;
    const bool sampleEach = !readInPlace && qint64(source.width()) * source.height() >
                                                4 * qint64(r.width()) * r.height();
    const QImage src =
        readInPlace || sampleEach ? source : source.convertToFormat(QImage::Format_RGB888);
    const int sourcePixelBytes = src.format() == QImage::Format_RGB32 ? 4 : 3;
    const qint64 targetWidth = qint64(rect.Right) - rect.Left;
    const qint64 targetHeight = qint64(rect.Bottom) - rect.Top;
    std::vector<int> sourceColumn(r.width());
    for (int x = r.left(); x <= r.right(); ++x)
        sourceColumn[x - r.left()] = int((x - qint64(rect.Left)) * src.width() / targetWidth);
    const qsizetype rowBytes = qsizetype(r.width()) * 3;
    int previousSy = -1;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const int sy = int((y - qint64(rect.Top)) * src.height() / targetHeight);
        uchar* to = image_.scanLine(y) + qsizetype(r.left()) * 3;
        // An enlarged picture repeats whole rows.
        if (sy == previousSy) {
            std::memcpy(to, to - image_.bytesPerLine(), rowBytes);
            continue;
        }
        previousSy = sy;
        if (sampleEach) {
            for (int i = 0; i < r.width(); ++i, to += 3) {
                const QRgb p = src.pixel(sourceColumn[i], sy);
                to[0] = uchar(qRed(p));
                to[1] = uchar(qGreen(p));
                to[2] = uchar(qBlue(p));
            }
            continue;
        }
        const uchar* from = src.constScanLine(sy);
        if (sourcePixelBytes == 4) {
            // 0xffRRGGBB turns into 0x00BBGGRR, stored little-endian: the bytes R, G, B and a
            // fourth that the next pixel overwrites, one store per pixel instead of three. The
            // last pixel of the row stores only its three bytes, so nothing beyond rect changes.
            const int last = r.width() - 1;
            for (int i = 0; i < last; ++i, to += 3) {
                const quint32 argb = qFromUnaligned<quint32>(from + qsizetype(sourceColumn[i]) * 4);
                qToUnaligned(qToLittleEndian(qbswap(argb) >> 8), to);
            }
            const uchar* p = from + qsizetype(sourceColumn[last]) * 4;
            to[0] = p[2];
            to[1] = p[1];
            to[2] = p[0];
        } else {
            for (int i = 0; i < r.width(); ++i)
                std::memcpy(to + i * 3, from + qsizetype(sourceColumn[i]) * 3, 3);
        }
    }
}

void AreaBitmap::Draw(int left, int top, const QImage& source) {
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(left, top, source);
}

void AreaBitmap::FrameRect(const TRect& rect, TColor colour) {
    if (rect.Left >= rect.Right || rect.Top >= rect.Bottom)
        return;
    FillRect({rect.Left, rect.Top, rect.Right, rect.Top + 1}, colour);
    FillRect({rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, colour);
    FillRect({rect.Left, rect.Top, rect.Left + 1, rect.Bottom}, colour);
    FillRect({rect.Right - 1, rect.Top, rect.Right, rect.Bottom}, colour);
}

QRect AreaBitmap::FloodFill(int x, int y) {
    return filler_.Fill(image_, x, y, brush_);
}

FilledPixels AreaBitmap::FloodFillRecorded(int x, int y) {
    return filler_.FillRecorded(image_, x, y, brush_);
}
