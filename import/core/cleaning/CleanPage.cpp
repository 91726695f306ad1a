#include "cleaning/CleanPage.h"

#include "cleaning/AreaAverage.h"
#include "cleaning/CloseGaps.h"
#include "cleaning/DarkenThinLines.h"
#include "cleaning/Regions.h"
#include "cleaning/ThickenLines.h"

#include <algorithm>
#include <cmath>
#include <cstring>

QImage ScaleKeepingLines(const QImage& grey, QSize size) {
    if (grey.size() == size)
        return grey;
    const double scale =
        std::min(double(size.width()) / grey.width(), double(size.height()) / grey.height());
    if (size.width() > grey.width() || size.height() > grey.height())
        return grey.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_Grayscale8);
    return AreaAverage(DarkenThinLines(grey, int(std::ceil(1 / scale))), size);
}

InkMask Binarise(const QImage& grey, int threshold) {
    InkMask mask(grey.width(), grey.height());
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        std::uint8_t* out = mask.Ink.data() + mask.Index(0, y);
        for (int x = 0; x < grey.width(); ++x)
            out[x] = line[x] <= threshold ? 1 : 0;
    }
    return mask;
}

InkMask CleanInk(const InkMask& mask, const CleaningOptions& options) {
    InkMask cleaned = mask;
    RemoveSmallRegions(cleaned, true, options.Despeckle, false);
    cleaned = ThickenLines(CloseGaps(cleaned, options.CloseGaps), options.LineWidth);
    RemoveSmallRegions(cleaned, false, options.Despeckle, true);
    return cleaned;
}

QImage BlackAndWhite(const InkMask& mask) {
    QImage image(mask.Width, mask.Height, QImage::Format_RGB888);
    for (int y = 0; y < mask.Height; ++y) {
        uchar* line = image.scanLine(y);
        const std::uint8_t* ink = mask.Ink.data() + mask.Index(0, y);
        for (int x = 0; x < mask.Width; ++x)
            std::memset(line + 3 * x, ink[x] ? 0 : 255, 3);
    }
    return image;
}

QImage CleanPage(const QImage& grey, QSize size, int threshold, const CleaningOptions& options) {
    return BlackAndWhite(CleanInk(Binarise(ScaleKeepingLines(grey, size), threshold), options));
}
