#include "cleaning/MakeTemplate.h"

#include "cleaning/CleanPage.h"
#include "cleaning/GreyLevels.h"
#include "cleaning/GreyOnWhite.h"
#include "cleaning/TrimMargins.h"
#include "sources/ImportError.h"
#include "sources/PageLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Below this difference between ink and paper, what the threshold splits is the paper's grain.
constexpr int MinimumContrast = 48;

// The part of the page inside rect; white paper where rect reaches past the page.
QImage OnWhitePaper(const QImage& grey, const QRect& rect) {
    QImage paper(rect.size(), QImage::Format_Grayscale8);
    paper.fill(255);
    const QRect inside = rect & grey.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        std::memcpy(paper.scanLine(y - rect.top()) + (inside.left() - rect.left()),
                    grey.constScanLine(y) + inside.left(), std::size_t(inside.width()));
    return paper;
}

} // namespace

TemplatePicture MakeTemplate(const QImage& page, const TemplateOptions& options) {
    const QImage grey = GreyOnWhite(page);
    const GreyHistogram histogram = HistogramOf(grey);
    const std::optional<int> threshold =
        options.Threshold ? options.Threshold : OtsuThreshold(histogram);
    const std::optional<PageTones> tones =
        threshold ? TonesOf(histogram, *threshold) : std::nullopt;
    if (!tones || (!options.Threshold && tones->Paper - tones->Ink < MinimumContrast))
        throw ImportError(QStringLiteral("the page is blank: no drawing found"));

    const QRect drawing = options.KeepMargins ? grey.rect() : DrawingBounds(grey, *threshold);
    if (drawing.isEmpty())
        throw ImportError(QStringLiteral("the page is blank: no drawing found"));
    const int border = options.KeepMargins ? 0 : BorderFor(options.Area);
    const PageLayout layout = LayOutPage(drawing.size(), options.Area, border);

    // The border is taken from the page around the drawing, so that scaling treats the drawing's
    // outermost lines like any other.
    const int pad = border > 0 ? std::max(1, int(std::lround(border / layout.Scale))) : 0;
    const QImage framed = OnWhitePaper(grey, drawing.adjusted(-pad, -pad, pad, pad));

    const int scaledThreshold = ScaledThreshold(*tones, *threshold, layout.Scale);
    return {CleanPage(framed, layout.Size, scaledThreshold, options.Cleaning),
            LooksLikePhoto(*tones)};
}
