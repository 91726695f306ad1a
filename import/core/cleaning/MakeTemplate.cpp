#include "cleaning/MakeTemplate.h"

#include "cleaning/CleanPage.h"
#include "cleaning/FindSheet.h"
#include "cleaning/GreyLevels.h"
#include "cleaning/GreyOnWhite.h"
#include "cleaning/LevelLight.h"
#include "cleaning/StraightenSheet.h"
#include "cleaning/TrimMargins.h"
#include "sources/ImportError.h"
#include "sources/PageLayout.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Below this difference between ink and paper, what the threshold splits is the paper's grain.
constexpr int MinimumContrast = 48;
// Beyond this share of the page in dark areas that no light explains, the tones the page came
// with are the picture's own.
constexpr double PictureDarkShare = 0.02;

bool HasContinuousTones(const GreyHistogram& histogram) {
    const std::optional<int> threshold = OtsuThreshold(histogram);
    const std::optional<PageTones> tones =
        threshold ? TonesOf(histogram, *threshold) : std::nullopt;
    return tones && LooksLikePhoto(*tones);
}

} // namespace

TemplatePicture MakeTemplate(QImage page, const TemplateOptions& options) {
    // A sheet photographed lying on the table is cut out of the photo and straightened first;
    // any other page goes on as it came.
    const std::optional<FoundSheet> sheet =
        options.Straighten ? FindSheet(page) : std::optional<FoundSheet>();
    QImage grey = sheet ? StraightenSheet(std::move(page), *sheet, options.Area)
                        : GreyOnWhite(std::move(page));
    // The light is evened out first, so that ink is told from paper by its contrast to the paper
    // around it, wherever it lies on a photographed page.
    const PageLight light = LevelLight(grey);
    const GreyHistogram histogram = light.Levelled ? HistogramOf(grey) : light.Before;
    const std::optional<int> threshold =
        options.Threshold ? options.Threshold : OtsuThreshold(histogram);
    const std::optional<PageTones> tones =
        threshold ? TonesOf(histogram, *threshold) : std::nullopt;
    if (!tones || (!options.Threshold && tones->Paper - tones->Ink < MinimumContrast))
        throw ImportError(
            QCoreApplication::translate("ImportError", "the page is blank: no drawing found"));

    const QRect drawing = options.KeepMargins ? grey.rect() : DrawingBounds(grey, *threshold);
    if (drawing.isEmpty())
        throw ImportError(
            QCoreApplication::translate("ImportError", "the page is blank: no drawing found"));
    const int border = options.KeepMargins ? 0 : BorderFor(options.Area);
    const PageLayout layout = LayOutPage(drawing.size(), options.Area, border);

    // The border is taken from the page around the drawing, so that scaling treats the drawing's
    // outermost lines like any other.
    const int pad = border > 0 ? std::max(1, int(std::lround(border / layout.Scale))) : 0;
    const QRect framed = drawing.adjusted(-pad, -pad, pad, pad);

    // A photographed line drawing is ink and paper once levelled; shading and photos of scenes
    // keep their tones, or have them in areas darker than any light leaves paper.
    const bool photo = LooksLikePhoto(*tones) ||
                       (light.DarkShare > PictureDarkShare && HasContinuousTones(light.Before));
    const int scaledThreshold = ScaledThreshold(*tones, *threshold, layout.Scale);
    return {CleanPage(std::move(grey), framed, layout.Size, scaledThreshold, options.Cleaning),
            photo, sheet.has_value()};
}
