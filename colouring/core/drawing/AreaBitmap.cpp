#include "drawing/AreaBitmap.h"

#include "bitmap/HugePageImage.h"

#include "bitmap/SwapRedBlue.h"
#include "colorparts/ToQColor.h"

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

AreaBitmap::AreaBitmap() : image_(InitialWidth, InitialHeight, QImage::Format_BGR888) {
    image_.fill(ToQColor(BackgroundColor));
}

void AreaBitmap::SetSize(int width, int height) {
    if (width == image_.width() && height == image_.height())
        return;
    QImage resized = HugePageBgr888(width, height);
    if (resized.isNull() && width > 0 && height > 0)
        throw std::bad_alloc();
    // Row copies: Qt's fill and draw take a slow path for 24-bit images, and this runs before
    // the first picture shows.
    const int keptWidth = std::max(0, std::min(width, image_.width()));
    // An empty area has no rows to copy into.
    const int keptHeight = keptWidth > 0 ? std::min(height, image_.height()) : 0;
    for (int y = 0; y < keptHeight; ++y)
        std::memcpy(resized.scanLine(y), image_.constScanLine(y), qsizetype(keptWidth) * 3);
    std::swap(image_, resized);
    FillRect({keptWidth, 0, width, keptHeight}, BackgroundColor);
    FillRect({0, keptHeight, width, height}, BackgroundColor);
}

void AreaBitmap::Assign(const QImage& image) {
    image_ = image.convertToFormat(QImage::Format_BGR888);
}

QImage AreaBitmap::Adopt(QImage image) {
    Q_ASSERT(image.format() == QImage::Format_BGR888);
    std::swap(image_, image);
    return image;
}

TColor AreaBitmap::PixelColor(int x, int y) const {
    if (!image_.rect().contains(x, y))
        return UnreadablePixel;
    const uchar* p = image_.constScanLine(y) + qsizetype(x) * 3;
    return p[2] | (p[1] << 8) | (p[0] << 16);
}

void AreaBitmap::FillRect(const TRect& rect, TColor color) {
    const QRect r = Clip(rect, image_);
    if (r.isEmpty())
        return;
    const uchar bgr[3] = {BlueOf(color), GreenOf(color), RedOf(color)};
    uchar* first = image_.scanLine(r.top()) + qsizetype(r.left()) * 3;
    for (int x = 0; x < r.width(); ++x)
        std::memcpy(first + x * 3, bgr, 3);
    const qsizetype rowBytes = qsizetype(r.width()) * 3;
    for (int y = r.top() + 1; y <= r.bottom(); ++y)
        std::memcpy(image_.scanLine(y) + qsizetype(r.left()) * 3, first, rowBytes);
}

namespace {

// Formats whose rows are sampled where they lie, without a converted copy of the picture.
bool ReadInPlace(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_RGB888 ||
           format == QImage::Format_BGR888;
}

// Target pixels whose source columns follow one another. A picture drawn nearly 1:1 has long
// ones, which are copied as a whole; otherwise there are none, and every pixel is sampled.
struct ColumnRun {
    int First;
    int Length;
};

// The shortest run worth a copy of its own, and how long runs must be on average for it.
constexpr int LongRun = 16;

std::vector<ColumnRun> LongColumnRuns(const std::vector<int>& columns) {
    std::vector<ColumnRun> runs;
    for (int i = 0; i < int(columns.size()); ++i) {
        if (!runs.empty() && columns[i] == columns[i - 1] + 1)
            ++runs.back().Length;
        else
            runs.push_back({i, 1});
    }
    if (runs.size() * LongRun > columns.size())
        runs.clear();
    return runs;
}

// Copies the source pixels at columns[first] to columns[end - 1] into a row of the drawing area,
// whose pixels hold blue, green and red in that byte order, as 32-bit pixels do. Each pixel moves
// as one four-byte load and store, the store's fourth byte overwritten by the next pixel; red-
// green-blue pixels are swapped on the way. Only the last pixel of the row, and those read from a
// 24-bit row's last pixel, whose fourth byte may lie past the picture, move byte by byte, so
// nothing beyond the row's end is read or changed.
void SamplePixels(const uchar* from, QImage::Format format, int sourceWidth,
                  const std::vector<int>& columns, int first, int end, uchar* row) {
    uchar* to = row + qsizetype(first) * 3;
    const bool swap = format == QImage::Format_RGB888;
    const int pixelBytes = format == QImage::Format_RGB32 ? 4 : 3;
    int wordEnd = int(columns.size()) - 1;
    if (pixelBytes == 3)
        while (wordEnd > 0 && columns[wordEnd - 1] == sourceWidth - 1)
            --wordEnd;
    wordEnd = std::min(wordEnd, end);
    int i = first;
    for (; i < wordEnd; ++i, to += 3) {
        const quint32 word = qFromUnaligned<quint32>(from + qsizetype(columns[i]) * pixelBytes);
        qToUnaligned(swap ? qToLittleEndian(qbswap(qFromLittleEndian(word)) >> 8) : word, to);
    }
    for (; i < end; ++i, to += 3) {
        const uchar* p = from + qsizetype(columns[i]) * pixelBytes;
        to[0] = p[swap ? 2 : 0];
        to[1] = p[1];
        to[2] = p[swap ? 0 : 2];
    }
}

void SampleRow(const uchar* from, QImage::Format format, int sourceWidth,
               const std::vector<int>& columns, const std::vector<ColumnRun>& runs, uchar* to) {
    if (runs.empty() || format == QImage::Format_RGB32) {
        SamplePixels(from, format, sourceWidth, columns, 0, int(columns.size()), to);
        return;
    }
    for (const ColumnRun& run : runs) {
        const uchar* source = from + qsizetype(columns[run.First]) * 3;
        uchar* target = to + qsizetype(run.First) * 3;
        if (run.Length < LongRun)
            SamplePixels(from, format, sourceWidth, columns, run.First, run.First + run.Length, to);
        else if (format == QImage::Format_BGR888)
            std::memcpy(target, source, qsizetype(run.Length) * 3);
        else
            SwapRedBlue(source, target, run.Length);
    }
}

} // namespace

void AreaBitmap::StretchDraw(const TRect& rect, const QImage& source) {
    const QRect r = Clip(rect, image_);
    if (r.isEmpty() || source.isNull())
        return;
    // Bitmap files arrive as RGB32 or blue-green-red and are read in place; a converted copy of
    // a large picture would cost more than the drawing. Other formats are converted first, unless
    // the picture is far larger than its place (a tiny run-length file can claim millions of
    // pixels): those are sampled pixel by pixel, so the work follows the area's size.
    const bool readInPlace = ReadInPlace(source.format());
    const bool sampleEach = !readInPlace && qint64(source.width()) * source.height() >
                                                4 * qint64(r.width()) * r.height();
    const QImage src =
        readInPlace || sampleEach ? source : source.convertToFormat(QImage::Format_BGR888);
    const qint64 targetWidth = qint64(rect.Right) - rect.Left;
    const qint64 targetHeight = qint64(rect.Bottom) - rect.Top;
    std::vector<int> sourceColumn(r.width());
    for (int x = r.left(); x <= r.right(); ++x)
        sourceColumn[x - r.left()] = int((x - qint64(rect.Left)) * src.width() / targetWidth);
    const std::vector<ColumnRun> runs = LongColumnRuns(sourceColumn);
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
                to[0] = uchar(qBlue(p));
                to[1] = uchar(qGreen(p));
                to[2] = uchar(qRed(p));
            }
            continue;
        }
        SampleRow(src.constScanLine(sy), src.format(), src.width(), sourceColumn, runs, to);
    }
}

void AreaBitmap::Draw(int left, int top, const QImage& source) {
    if (ReadInPlace(source.format())) {
        StretchDraw({left, top, left + source.width(), top + source.height()}, source);
        return;
    }
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(left, top, source.convertToFormat(QImage::Format_BGR888));
}

void AreaBitmap::FrameRect(const TRect& rect, TColor color) {
    if (rect.Left >= rect.Right || rect.Top >= rect.Bottom)
        return;
    FillRect({rect.Left, rect.Top, rect.Right, rect.Top + 1}, color);
    FillRect({rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, color);
    FillRect({rect.Left, rect.Top, rect.Left + 1, rect.Bottom}, color);
    FillRect({rect.Right - 1, rect.Top, rect.Right, rect.Bottom}, color);
}

QRect AreaBitmap::FloodFill(int x, int y) {
    return filler_.Fill(image_, x, y, brush_);
}

FilledPixels AreaBitmap::FloodFillRecorded(int x, int y) {
    return filler_.FillRecorded(image_, x, y, brush_);
}
