/*
 * Allocates a large image's pixels on a 2 MB boundary and hands them to a QImage, which calls
 * FreePixels when its last copy goes; smaller images use QImage's own allocation.
 */
#include "bitmap/HugePageImage.h"

#include <cstdlib>
#include <limits>
#include <sys/mman.h>

namespace {

constexpr std::size_t HugePage = std::size_t(2) << 20;

// Smaller images gain nothing from huge pages.
constexpr std::size_t WorthHugePages = 4 * HugePage;

void FreePixels(void* pixels) {
    std::free(pixels);
}

} // namespace

QImage HugePageBgr888(int width, int height) {
    constexpr QImage::Format format = QImage::Format_BGR888;
    if (width <= 0 || height <= 0)
        return QImage(width, height, format);
    // Rows padded to four bytes, as Qt pads its own.
    const qsizetype bytesPerLine = (qsizetype(width) * 3 + 3) & ~qsizetype(3);
    // Dividing keeps the check itself from overflowing.
    if (bytesPerLine > std::numeric_limits<qsizetype>::max() / height)
        return {};
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(height);
    if (bytes < WorthHugePages)
        return QImage(width, height, format);
    // aligned_alloc expects a multiple of the alignment: 9 MB becomes 10 MB.
    const std::size_t rounded = (bytes + HugePage - 1) / HugePage * HugePage;
    void* pixels = std::aligned_alloc(HugePage, rounded);
    if (!pixels)
        return {};
    // Only a hint; the result is ignored because the image works on ordinary pages too.
    madvise(pixels, rounded, MADV_HUGEPAGE);
    return QImage(static_cast<uchar*>(pixels), width, height, bytesPerLine, format, FreePixels,
                  pixels);
}
