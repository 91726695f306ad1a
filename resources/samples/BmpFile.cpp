/*
 * Saves a picture as a BMP in one of four pixel layouts. The image format and palette that
 * encoded() converts to decide which layout Qt's BMP writer stores. saveBmp then sets the fixed
 * resolution, which has to come after the conversion's result is at hand, and writes the file.
 */
#include "BmpFile.h"

#include <QImageWriter>

namespace {

// Fixed so that the files come out byte for byte the same on every machine.
constexpr int dotsPerMeter = 3780; // 96 dots per inch

// Entry n is grey level n, so a pixel's index equals its brightness.
QList<QRgb> greyRamp() {
    QList<QRgb> ramp;
    for (int level = 0; level < 256; ++level)
        ramp.append(qRgb(level, level, level));
    return ramp;
}

QImage encoded(const QImage& image, BmpEncoding encoding) {
    switch (encoding) {
    case BmpEncoding::TrueColor24:
        return image.convertToFormat(QImage::Format_RGB888);
    case BmpEncoding::Greyscale8:
        return image.convertToFormat(QImage::Format_Indexed8, greyRamp(), Qt::ThresholdDither);
    case BmpEncoding::TwoColor4:
        // Index 0 is black here, the reverse of Monochrome1 below.
        return image.convertToFormat(QImage::Format_Indexed8, {qRgb(0, 0, 0), qRgb(255, 255, 255)},
                                     Qt::ThresholdDither);
    case BmpEncoding::Monochrome1:
        return image.convertToFormat(QImage::Format_Mono, {qRgb(255, 255, 255), qRgb(0, 0, 0)},
                                     Qt::ThresholdDither);
    }
    return image;
}

} // namespace

bool saveBmp(const QImage& blackAndWhite, const QString& path, BmpEncoding encoding) {
    QImage image = encoded(blackAndWhite, encoding);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // The format is named, so it does not depend on the ending of path.
    QImageWriter writer(path, "bmp");
    return writer.write(image);
}
