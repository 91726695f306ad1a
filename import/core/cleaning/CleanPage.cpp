/*
 * Turns a part of a grey page into a black and white image of a given size. CleanPage runs the
 * whole chain: scaling, thresholding into an ink mask, cleaning the mask, and painting it as RGB.
 * Shrinking streams page rows through DarkenThinLines into BoxDownscale, while enlarging or
 * keeping the size works on a whole image. Grey images are read as one byte per pixel.
 */
#include "cleaning/CleanPage.h"

#include "cleaning/BoxDownscale.h"
#include "cleaning/CloseGaps.h"
#include "cleaning/DarkenThinLines.h"
#include "cleaning/Regions.h"
#include "cleaning/ThickenLines.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Row y of the page within from's columns, white where it reaches past the page.
const uchar* RowOnPaper(const QImage& grey, const QRect& from, int y, std::vector<uchar>& row) {
    // The buffer is reused from row to row, so without this the overhang would keep older pixels.
    std::fill(row.begin(), row.end(), uchar(255));
    const QRect inside = QRect(from.left(), y, from.width(), 1) & grey.rect();
    if (!inside.isEmpty())
        std::memcpy(row.data() + (inside.left() - from.left()),
                    grey.constScanLine(y) + inside.left(), std::size_t(inside.width()));
    return row.data();
}

QImage OnWhitePaper(const QImage& grey, const QRect& from) {
    if (from == grey.rect())
        return grey;
    QImage paper(from.size(), QImage::Format_Grayscale8);
    std::vector<uchar> row(std::size_t(from.width()));
    for (int y = 0; y < from.height(); ++y)
        std::memcpy(paper.scanLine(y), RowOnPaper(grey, from, from.top() + y, row),
                    std::size_t(from.width()));
    return paper;
}

} // namespace

QImage ScaleKeepingLines(const QImage& grey, const QRect& from, QSize size) {
    if (from.size() == size)
        return OnWhitePaper(grey, from);
    // BoxDownscale cannot enlarge, so growth along even one axis goes this way.
    if (size.width() > from.width() || size.height() > from.height())
        return OnWhitePaper(grey, from)
            .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_Grayscale8);
    // The axis that shrinks more sets the spread: 1000 x 800 into 400 x 400 gives min(0.4, 0.5),
    // and 1 / 0.4 = 2.5 rounds up to 3.
    const double scale =
        std::min(double(size.width()) / from.width(), double(size.height()) / from.height());
    DarkenThinLines dark(from.width(), int(std::ceil(1 / scale)));
    BoxDownscale downscale(from.size(), size);
    std::vector<uchar> row(std::size_t(from.width()));
    // Push gives nothing until the rows below are known, and its result lies in a buffer the next
    // call overwrites, so it is added at once.
    for (int y = from.top(); y <= from.bottom(); ++y)
        if (const uchar* darkened = dark.Push(RowOnPaper(grey, from, y, row)))
            downscale.Add(darkened);
    // Without these held-back rows the last result rows would stay unfinished.
    while (const uchar* darkened = dark.Finish())
        downscale.Add(darkened);
    return downscale.Result();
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
    // Specks go first, as CloseGaps could otherwise bridge a line to one.
    RemoveSmallRegions(cleaned, true, options.Despeckle, false);
    // Bridges are drawn one pixel wide, so thickening has to follow.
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

QImage CleanPage(QImage grey, const QRect& from, QSize size, int threshold,
                 const CleaningOptions& options) {
    const QImage scaled = ScaleKeepingLines(grey, from, size);
    // Frees the page only if no other QImage shares its pixels; scaled itself does when neither
    // crop nor size changed.
    grey = QImage();
    return BlackAndWhite(CleanInk(Binarise(scaled, threshold), options));
}
