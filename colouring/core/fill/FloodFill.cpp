#include "FloodFill.h"

#include "BitFill.h"
#include "FillMask.h"
#include "FillPixels.h"
#include "SpanFill.h"

#include <QImage>

#include <vector>

namespace {

// A fill that has looked around one run per this many pixels of the image is a maze of short
// runs. From there on a bit mask of the whole image, which takes about as long to build as that
// many runs take, finds the rest in a fraction of the time.
constexpr qsizetype PixelsPerRunBeforeMask = 1024;

} // namespace

QRect FloodFill(QImage& image, int x, int y, TColor newColour) {
    Q_ASSERT(image.format() == QImage::Format_RGB888);
    if (!image.rect().contains(x, y))
        return {};
    const TColor oldColour = FillPixels::ColourAt(image.constScanLine(y) + qsizetype(x) * 3);
    newColour &= 0xFFFFFF;
    if (oldColour == newColour)
        return {};
    // Kept from click to click: a fill allocates only when it needs more than any fill before.
    thread_local std::vector<Run> runs;
    thread_local FillMask mask;
    const FillPixels pixels(image, oldColour, newColour);
    SpanFill spans(pixels, runs);
    spans.Start(x, y);
    const qsizetype budget = qsizetype(image.width()) * image.height() / PixelsPerRunBeforeMask;
    if (spans.Continue(std::size_t(budget)))
        return spans.Changed();
    // The runs painted so far are no longer of the old colour: the mask leaves them out, and the
    // fill goes on from the neighbours of those still waiting.
    mask.Build(image, oldColour);
    BitFill bits(mask);
    spans.ForEachWaiting([&](const Run& run) { bits.SeedAround(run.y, run.left, run.right); });
    bits.Run();
    return spans.Changed() | mask.PaintCleared(image, newColour);
}
