#pragma once

#include "cleaning/InkMask.h"

#include <QImage>
#include <QRect>
#include <QSize>

// How the ink of a page is cleaned once it has its final size; all distances in pixels of the
// result.
struct CleaningOptions {
    int Despeckle = 2; // ink specks and enclosed paper islands fitting in a square this wide go
    int CloseGaps = 2; // breaks in outlines up to this long are bridged
    int LineWidth = 2; // every line ends at least this wide
};

// The part `from` of the grey page scaled smoothly to size, white paper where it reaches past the
// page: every pixel the average of what it covers. Scaling down, the ink is first spread over as
// many page pixels as one result pixel spans, so that lines thinner than a result pixel arrive
// as dark as their ink instead of fading to paper. The page is read a row at a time, so scaling
// down holds little more than the result.
QImage ScaleKeepingLines(const QImage& grey, const QRect& from, QSize size);

InkMask Binarise(const QImage& grey, int threshold);

// Removes specks, bridges gaps, thickens lines and fills islands, in that order: islands that
// bridging and thickening close off are filled too.
InkMask CleanInk(const InkMask& mask, const CleaningOptions& options);

// A 24-bit image of pure black ink on pure white paper.
QImage BlackAndWhite(const InkMask& mask);

// The part `from` of an 8-bit grey page scaled to size and cleaned into black and white; grey
// levels at or below threshold are ink. The page is taken over and let go once scaled, so that a
// large page is not held while its template is cleaned.
QImage CleanPage(QImage grey, const QRect& from, QSize size, int threshold,
                 const CleaningOptions& options);
