#include "PlainBitmapReader.h"

#include <QFileDevice>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <new>
#include <vector>

#include <sys/uio.h>

namespace {

// Fills the buffers from offset on; false on an error or when the file ends first.
bool ReadFully(int fd, iovec* buffers, int count, off_t offset) {
    while (count > 0) {
        const ssize_t got = preadv(fd, buffers, count, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        offset += got;
        size_t left = size_t(got);
        while (count > 0 && left >= buffers->iov_len) {
            left -= buffers->iov_len;
            ++buffers;
            --count;
        }
        if (count > 0) {
            buffers->iov_base = static_cast<char*>(buffers->iov_base) + left;
            buffers->iov_len -= left;
        }
    }
    return true;
}

// Bottom-up files store the last row first: each stored row is read into its own place, as many
// rows per system call as it takes.
bool ReadRows(int fd, const PlainBitmapLayout& layout, uchar* pixels) {
    const int rowsPerCall = std::min(IOV_MAX, layout.height);
    std::vector<iovec> rows(rowsPerCall);
    for (int first = 0; first < layout.height; first += rowsPerCall) {
        const int count = std::min(rowsPerCall, layout.height - first);
        for (int i = 0; i < count; ++i) {
            const int stored = first + i;
            const int y = layout.topDown ? stored : layout.height - 1 - stored;
            rows[i] = {pixels + qsizetype(y) * layout.rowBytes, size_t(layout.rowBytes)};
        }
        if (!ReadFully(fd, rows.data(), count,
                       off_t(layout.pixelStart + qint64(first) * layout.rowBytes)))
            return false;
    }
    return true;
}

} // namespace

std::optional<QImage> PlainBitmapReader::Read(QFileDevice& file, const PlainBitmapLayout& layout) {
    const qint64 bytes = layout.rowBytes * layout.height;
    if (!buffer_ || buffer_.use_count() > 1 || buffer_->size < bytes) {
        buffer_.reset();
        auto fresh = std::make_shared<Buffer>();
        fresh->bytes.reset(new (std::nothrow) uchar[size_t(bytes)]);
        if (!fresh->bytes)
            return std::nullopt;
        fresh->size = bytes;
        buffer_ = std::move(fresh);
    }
    if (!ReadRows(file.handle(), layout, buffer_->bytes.get()))
        return std::nullopt;
    // Each picture keeps the buffer alive; the reader sees it in use until the last is dropped.
    const auto owner = new std::shared_ptr<Buffer>(buffer_);
    return QImage(
        buffer_->bytes.get(), layout.width, layout.height, layout.rowBytes,
        QImage::Format_BGR888, [](void* info) { delete static_cast<std::shared_ptr<Buffer>*>(info); },
        owner);
}
