#include "chooser/SampledThumbnail.h"

#include "bitmap/BitmapFile.h"
#include "bitmap/PlainBitmap.h"

#include <QFile>

#include <vector>

namespace {

// Samples a side of each thumbnail pixel's square of the picture this many times each way.
constexpr int Samples = 4;

} // namespace

std::optional<QImage> SampledPlainBitmap(const QString& path, QRect part, QSize box) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto header = ParseBitmapHeader(file.read(BitmapHeadBytes));
    if (!header)
        return std::nullopt;
    const auto layout = PlainBitmapLayoutOf(*header, file.size(), BitmapAllocationLimitMegabytes);
    if (!layout)
        return std::nullopt;
    const QRect whole(0, 0, layout->Width, layout->Height);
    const QRect source = part.isNull() ? whole : part.intersected(whole);
    if (source.isEmpty() || box.isEmpty())
        return std::nullopt;
    QSize size = source.size().scaled(box, Qt::KeepAspectRatio).boundedTo(source.size());
    size = size.expandedTo(QSize(1, 1));
    const uchar* data = file.map(0, file.size());
    if (!data)
        return std::nullopt;
    const auto sample = [](int out, int k, int from, int length, int outLength) {
        return from + int((qint64(out) * Samples + k) * length / (qint64(outLength) * Samples));
    };
    std::vector<int> columns(std::size_t(size.width()) * Samples);
    for (int x = 0; x < size.width(); ++x)
        for (int k = 0; k < Samples; ++k)
            columns[std::size_t(x * Samples + k)] =
                3 * sample(x, k, source.left(), source.width(), size.width());
    QImage thumbnail(size, QImage::Format_RGB32);
    std::vector<const uchar*> rows(Samples);
    for (int y = 0; y < size.height(); ++y) {
        for (int k = 0; k < Samples; ++k) {
            const int row = sample(y, k, source.top(), source.height(), size.height());
            const qint64 stored = layout->TopDown ? row : layout->Height - 1 - row;
            rows[std::size_t(k)] = data + layout->PixelStart + stored * layout->RowBytes;
        }
        auto* out = reinterpret_cast<QRgb*>(thumbnail.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            int blue = 0, green = 0, red = 0;
            for (const uchar* row : rows)
                for (int k = 0; k < Samples; ++k) {
                    const uchar* pixel = row + columns[std::size_t(x * Samples + k)];
                    blue += pixel[0];
                    green += pixel[1];
                    red += pixel[2];
                }
            constexpr int N = Samples * Samples;
            out[x] = qRgb((red + N / 2) / N, (green + N / 2) / N, (blue + N / 2) / N);
        }
    }
    return thumbnail;
}
