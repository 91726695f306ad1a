#include "chooser/Thumbnail.h"

#include "bitmap/BitmapFile.h"
#include "bitmap/PlainBitmap.h"
#include "workfolder/FrameFile.h"
#include "workfolder/WorkFolder.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace {

// The part of a work copy its frame file names; the whole copy when the frame is missing or
// lies outside it.
QRect FramePart(const QImage& copy, const QString& copyPath) {
    const auto frame = ReadFrameFile(FrameFilePath(copyPath));
    if (!frame)
        return copy.rect();
    const QRect part =
        QRect(QPoint(frame->Left, frame->Top), QPoint(frame->Right - 1, frame->Bottom - 1))
            .intersected(copy.rect());
    return part.isEmpty() ? copy.rect() : part;
}

// Samples a side of each thumbnail pixel's square of the picture this many times each way.
constexpr int Samples = 4;

// A thumbnail of part (the whole picture when null) of a file of the plain layout, which work
// copies and imported templates have, read straight from the mapped file: only the rows and
// pixels it samples are touched, an eighth or less of a large picture. Empty for any other file.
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

} // namespace

QImage ReadThumbnail(const QString& templatePath, const QString& workDir, QSize box) {
    const QString workCopy = workDir + WorkFileName(templatePath);
    const bool hasWork = QFileInfo(workCopy).isFile();
    if (hasWork) {
        const auto frame = ReadFrameFile(FrameFilePath(workCopy));
        const QRect part = frame ? QRect(QPoint(frame->Left, frame->Top),
                                         QPoint(frame->Right - 1, frame->Bottom - 1))
                                 : QRect();
        if (auto sampled = SampledPlainBitmap(workCopy, part, box))
            return *sampled;
    } else if (auto sampled = SampledPlainBitmap(templatePath, QRect(), box)) {
        return *sampled;
    }
    std::optional<QImage> picture;
    QRect part;
    if (hasWork) {
        picture = ReadBitmapFile(workCopy);
        if (picture)
            part = FramePart(*picture, workCopy);
    }
    if (!picture) {
        picture = ReadBitmapFile(templatePath);
        if (!picture)
            return {};
        part = picture->rect();
    }
    const QImage cut = part == picture->rect() ? *picture : picture->copy(part);
    return cut.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}
