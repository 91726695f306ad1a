#pragma once

#include "bitmap/PlainBitmap.h"

#include <QImage>
#include <QtGlobal>

#include <optional>

class QFileDevice;

// Reads the pixels of plain-layout bitmaps into memory that is reused from file to file: fresh
// memory costs a page fault per page, more than the reading itself. The pictures' rows have the
// file's own byte order and padding, so each row is read straight into place. The memory is
// reused once every picture handed out from it has been dropped; memory far larger than the next
// picture needs, and a picture's below the size worth keeping, goes back to the system instead.
class PlainBitmapReader {
public:
    // The picture in file, which has layout, as a 24-bit image in blue-green-red byte order; empty
    // when it cannot be read or held.
    std::optional<QImage> Read(QFileDevice& file, const PlainBitmapLayout& layout);
    // Offers the memory of a blue-green-red image nobody else holds for the next reads: a
    // picture taken over by its user can give back the memory it replaced.
    void Recycle(QImage image);
    // The memory of pictures smaller than bytes is not kept: it goes back when the picture is
    // dropped. Memory of any size is kept unless this is set.
    void KeepFrom(qint64 bytes) { keptFrom_ = bytes; }
    // The memory kept for the next picture.
    qsizetype HeldBytes() const { return memory_.sizeInBytes(); }

private:
    qint64 keptFrom_ = 0;
    // Owns the memory pictures are read into; its own size and shape do not matter.
    QImage memory_;
};
