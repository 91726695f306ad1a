/*
 * Computes each thumbnail pixel directly from 16 point samples of the picture, favouring plain
 * arithmetic over speed.
 */
#include "support/ReferenceThumbnail.h"

QImage ReferenceThumbnail(const QImage& picture, QRect part, QSize size) {
    constexpr int samples = 4;
    // The k-th sample of the out-th pixel, at the same fraction of the part, rounded down.
    const auto at = [](int out, int k, int from, int length, int outLength) {
        // With 100 source pixels for 10 output pixels, sample 2 of pixel 3 is (3 * 4 + 2) * 100 /
        // 40 = 35. The 64-bit product keeps large pictures from overflowing.
        return from + int(qint64(out * samples + k) * length / (qint64(outLength) * samples));
    };
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QImage thumbnail(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            int red = 0, green = 0, blue = 0;
            for (int j = 0; j < samples; ++j)
                for (int i = 0; i < samples; ++i) {
                    const QRgb pixel =
                        rgb.pixel(at(x, i, part.left(), part.width(), size.width()),
                                  at(y, j, part.top(), part.height(), size.height()));
                    red += qRed(pixel);
                    green += qGreen(pixel);
                    blue += qBlue(pixel);
                }
            constexpr int n = samples * samples;
            // Adding half the divisor rounds to nearest: a sum of 40 gives 48 / 16 = 3, where
            // plain division would give 2.
            thumbnail.setPixel(x, y,
                               qRgb((red + n / 2) / n, (green + n / 2) / n, (blue + n / 2) / n));
        }
    return thumbnail;
}
