#include "FloodFill.h"

#include "BitMask.h"
#include "BitMaskFill.h"
#include "ColourWords.h"
#include "PixelRows.h"
#include "SpanFill.h"

#include <QImage>

#include <vector>

namespace {

// A fill that has looked around one run per this many pixels of the image is a maze of short
// runs. From there on a bit mask of the whole image, which takes about as long to build as that
// many runs take, finds the rest in a fraction of the time.
constexpr qsizetype PixelsPerRunBeforeMask = 1024;

} // namespace

struct FloodFiller::Memory {
    std::vector<Run> runs;
    BitMask mask;
    BitMaskFill::SeedStorage seeds;
};

FloodFiller::FloodFiller() : memory_(std::make_unique<Memory>()) {}
FloodFiller::~FloodFiller() = default;
FloodFiller::FloodFiller(FloodFiller&&) noexcept = default;
FloodFiller& FloodFiller::operator=(FloodFiller&&) noexcept = default;

QRect FloodFiller::Fill(QImage& image, int x, int y, TColor newColour) {
    Q_ASSERT(image.format() == QImage::Format_RGB888);
    if (!image.rect().contains(x, y))
        return {};
    const TColor oldColour = ColourAt(image.constScanLine(y) + qsizetype(x) * 3);
    newColour &= 0xFFFFFF;
    if (oldColour == newColour)
        return {};
    const PixelRows pixels(image, oldColour, newColour);
    SpanFill spans(pixels, memory_->runs);
    spans.Start(x, y);
    const qsizetype budget = qsizetype(image.width()) * image.height() / PixelsPerRunBeforeMask;
    if (spans.Continue(std::size_t(budget)))
        return spans.Changed();
    // The runs painted so far are no longer of the old colour: the mask leaves them out, and the
    // fill goes on from the neighbours of those still waiting.
    BitMask& mask = memory_->mask;
    mask.Build(image, oldColour);
    BitMaskFill bits(mask, memory_->seeds);
    spans.ForEachWaiting([&](const Run& run) { bits.SeedAround(run.y, run.left, run.right); });
    bits.Run();
    return spans.Changed() | mask.PaintCleared(image, newColour);
}

QRect FloodFill(QImage& image, int x, int y, TColor newColour) {
    return FloodFiller().Fill(image, x, y, newColour);
}
