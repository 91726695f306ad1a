#pragma once

#include "types/TColor.h"
#include "types/TRect.h"

#include <QImage>

// Two states of one drawing area that a save may replace each other with: they differ in every
// pixel and in their frame, so a mixture of the two shows.
namespace SaveVersions {

inline constexpr QSize AreaSize{400, 300};

inline QImage Area(int version) {
    QImage image(AreaSize, QImage::Format_BGR888);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, version == 0 ? qRgb(x % 256, 40, y % 256) : qRgb(200, x % 256, 7));
    return image;
}

inline TRect Frame(int version) {
    return version == 0 ? TRect{0, 14, 400, 286} : TRect{57, 0, 343, 300};
}

} // namespace SaveVersions
