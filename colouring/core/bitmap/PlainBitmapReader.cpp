#include "bitmap/PlainBitmapReader.h"

#include "bitmap/HugePageImage.h"
#include "durablefiles/TransferFully.h"

#include <QFileDevice>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// Bottom-up files store the last row first: each stored row is read into its own place, as many
// rows per system call as it takes.
bool ReadRows(int fd, const PlainBitmapLayout& layout, uchar* pixels) {
    const int rowsPerCall = std::min(IOV_MAX, layout.Height);
    std::vector<iovec> rows(rowsPerCall);
    for (int first = 0; first < layout.Height; first += rowsPerCall) {
        const int count = std::min(rowsPerCall, layout.Height - first);
        for (int i = 0; i < count; ++i) {
            const int stored = first + i;
            const int y = layout.TopDown ? stored : layout.Height - 1 - stored;
            rows[i] = {pixels + qsizetype(y) * layout.RowBytes, size_t(layout.RowBytes)};
        }
        if (!TransferFully(preadv, fd, rows.data(), count,
                           off_t(layout.PixelStart + qint64(first) * layout.RowBytes)))
            return false;
    }
    return true;
}

// Memory kept for the next picture is given back when it exceeds the picture's need by more than
// this and more than twice over: after an 8K template, a small one would otherwise keep 100 MB
// resident for good, while pictures of about one size still reuse their memory.
constexpr qint64 SlackBytes = qint64(8) << 20;

bool FarTooLarge(qint64 held, qint64 needed) {
    return held - needed > SlackBytes && held > 2 * needed;
}

} // namespace

std::optional<QImage> PlainBitmapReader::Read(QFileDevice& file, const PlainBitmapLayout& layout) {
    const qint64 bytes = layout.RowBytes * layout.Height;
    if (bytes < keptFrom_) {
        // The picture alone owns its memory, which goes back when it is dropped.
        memory_ = QImage();
        QImage picture = HugePageBgr888(layout.Width, layout.Height);
        if (picture.isNull() || !ReadRows(file.handle(), layout, picture.bits()))
            return std::nullopt;
        return picture;
    }
    if (!memory_.isDetached() || memory_.sizeInBytes() < bytes ||
        FarTooLarge(memory_.sizeInBytes(), bytes)) {
        // The old memory goes first, so that the two are never held at once.
        memory_ = QImage();
        memory_ = HugePageBgr888(layout.Width, layout.Height);
        if (memory_.isNull())
            return std::nullopt;
    }
    // Taken before any copy of memory_ exists, which would make bits() copy the pixels.
    uchar* const pixels = memory_.bits();
    if (!ReadRows(file.handle(), layout, pixels))
        return std::nullopt;
    // Each picture holds a copy of memory_: the reader sees the memory in use until the last
    // picture is dropped.
    return QImage(
        pixels, layout.Width, layout.Height, layout.RowBytes, QImage::Format_BGR888,
        [](void* owner) { delete static_cast<QImage*>(owner); }, new QImage(memory_));
}

void PlainBitmapReader::Recycle(QImage image) {
    if (image.format() != QImage::Format_BGR888 || !image.isDetached() ||
        image.sizeInBytes() < keptFrom_)
        return;
    if (!memory_.isDetached() || image.sizeInBytes() > memory_.sizeInBytes())
        memory_ = std::move(image);
}
