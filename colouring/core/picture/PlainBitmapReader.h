#pragma once

#include "PlainBitmap.h"

#include <QImage>
#include <QtGlobal>

#include <memory>
#include <optional>

class QFileDevice;

// Reads the pixels of plain-layout bitmaps into one buffer that is reused from file to file:
// fresh memory costs a page fault per page, more than the reading itself. The buffer's rows have
// the file's own byte order and padding, so each row is read straight into place. The buffer is
// reused once every picture handed out from it has been dropped, and keeps the size of the
// largest picture read.
class PlainBitmapReader {
public:
    // The picture in file, which has layout, as a 24-bit image in blue-green-red byte order; empty
    // when it cannot be read or held.
    std::optional<QImage> Read(QFileDevice& file, const PlainBitmapLayout& layout);

private:
    struct Buffer {
        std::unique_ptr<uchar[]> bytes;
        qint64 size = 0;
    };

    std::shared_ptr<Buffer> buffer_;
};
