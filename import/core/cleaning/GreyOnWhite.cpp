#include "cleaning/GreyOnWhite.h"

#include <memory>

namespace {

// Qt's grey of a colour, over white paper by how much of the pixel it covers.
inline uchar GreyOverWhite(QRgb premultiplied) {
    return uchar(qGray(premultiplied) + 255 - qAlpha(premultiplied));
}

} // namespace

QImage GreyOnWhite(QImage picture) {
    if (picture.format() == QImage::Format_Grayscale8)
        return picture;
    if (picture.hasAlphaChannel())
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    else if (picture.depth() != 32)
        return picture.convertToFormat(QImage::Format_Grayscale8);
    // Each row's grey bytes are written over the start of its own 32-bit pixels, in order, so no
    // pixel is overwritten before it is read; the grey page then uses the picture's memory.
    const QRgb opaque = picture.hasAlphaChannel() ? 0 : 0xff000000;
    for (int y = 0; y < picture.height(); ++y) {
        uchar* line = picture.scanLine(y);
        const auto* pixels = reinterpret_cast<const QRgb*>(line);
        for (int x = 0; x < picture.width(); ++x)
            line[x] = GreyOverWhite(pixels[x] | opaque);
    }
    return GreyInOwnMemory(std::move(picture));
}

QImage GreyInOwnMemory(QImage picture) {
    auto* owner = new QImage(std::move(picture));
    return QImage(
        owner->bits(), owner->width(), owner->height(), owner->bytesPerLine(),
        QImage::Format_Grayscale8, [](void* held) { delete static_cast<QImage*>(held); }, owner);
}
