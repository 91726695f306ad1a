#pragma once

#include <QImage>

#include <array>
#include <cstdint>
#include <optional>

using GreyHistogram = std::array<std::int64_t, 256>;

// The histogram of an 8-bit grey image.
GreyHistogram HistogramOf(const QImage& grey);

// Otsu's threshold: the grey level that best splits the histogram into two classes. Levels at or
// below it are the dark class. Empty when the image has a single level.
std::optional<int> OtsuThreshold(const GreyHistogram& histogram);

// What a page is made of: the typical grey of its ink and of its paper, and the share of pixels
// in between (anti-aliased edges are few on a drawing; a photo is mostly such tones).
struct PageTones {
    int Ink = 0;
    int Paper = 255;
    double MiddleShare = 0;
};

// Splits the page at threshold (levels at or below it are ink). Empty when no pixel is ink or no
// pixel is paper.
std::optional<PageTones> TonesOf(const GreyHistogram& histogram, int threshold);

// The threshold for the page after it is scaled down by `scale` (result pixels per page pixel). A
// line spread to one result pixel may straddle two, each half covered; the threshold rises to
// half way from ink to paper, so that such a line still counts as ink.
int ScaledThreshold(const PageTones& tones, int threshold, double scale);

// A photo has no outlines: its tones spread over the whole range instead of ink and paper.
bool LooksLikePhoto(const PageTones& tones);
