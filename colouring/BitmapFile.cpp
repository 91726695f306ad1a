#include "BitmapFile.h"

#include <QFile>
#include <QImageReader>

namespace {

// Enough for a 7680 x 4320 picture at 32 bits per pixel, with room to spare.
constexpr int AllocationLimitMegabytes = 512;

} // namespace

std::optional<QImage> ReadBitmapFile(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QImageReader reader(&file, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(AllocationLimitMegabytes);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    return image;
}
