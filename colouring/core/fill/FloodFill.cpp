#include "fill/FloodFill.h"

#include "fill/internal/BitMask.h"
#include "fill/internal/BitMaskFill.h"
#include "fill/internal/ColorWords.h"
#include "fill/internal/PixelRows.h"
#include "fill/internal/SpanFill.h"

#include <QImage>

#include <bit>
#include <optional>
#include <vector>

namespace {

// A fill that has looked around one run per this many pixels of the image is a maze of short
// runs. From there on a bit mask of the whole image, which takes about as long to build as that
// many runs take, finds the rest in a fraction of the time.
constexpr qsizetype PixelsPerRunBeforeMask = 1024;

bool IsFillFormat(QImage::Format format) {
    return format == QImage::Format_RGB888 || format == QImage::Format_BGR888;
}

// What a fill needs to know before it starts; nothing to do when the click is outside or the
// color would not change. Both colours as the pixels store them.
struct FillStart {
    TColor OldColor;
    TColor NewColor;
};

std::optional<FillStart> StartOf(const QImage& image, int x, int y, TColor newColor) {
    Q_ASSERT(IsFillFormat(image.format()));
    if (!image.rect().contains(x, y))
        return std::nullopt;
    const TColor oldColor = ColorAt(image.constScanLine(y) + qsizetype(x) * 3);
    newColor = StoredColor(newColor, image.format());
    if (oldColor == newColor)
        return std::nullopt;
    return FillStart{oldColor, newColor};
}

// Goes on from the runs that spans has waiting, in a bit mask of the whole image, following
// one-pixel columns in place where those spans found so far were long.
QRect FinishInMask(QImage& image, const SpanFill& spans, FillStart start, BitMask& mask,
                   BitMaskFill::SeedStorage& seeds) {
    // The runs painted so far are no longer of the old color: the mask leaves them out, and the
    // fill goes on from the neighbours of those still waiting.
    mask.Build(image, start.OldColor);
    BitMaskFill bits(mask, seeds);
    spans.ForEachWaiting([&](const Run& run) { bits.SeedAround(run.Y, run.Left, run.Right); });
    bits.Run(spans.LongColumns());
    return spans.Changed() | mask.PaintCleared(image, start.NewColor);
}

} // namespace

struct FloodFiller::Memory {
    std::vector<Run> Runs;
    BitMask Mask;
    BitMaskFill::SeedStorage Seeds;
};

FloodFiller::FloodFiller() : memory_(std::make_unique<Memory>()) {}
FloodFiller::~FloodFiller() = default;
FloodFiller::FloodFiller(FloodFiller&&) noexcept = default;
FloodFiller& FloodFiller::operator=(FloodFiller&&) noexcept = default;

QRect FloodFiller::Fill(QImage& image, int x, int y, TColor newColor) {
    const auto start = StartOf(image, x, y, newColor);
    if (!start)
        return {};
    const PixelRows pixels(image, start->OldColor, start->NewColor);
    SpanFill spans(pixels, memory_->Runs);
    spans.Start(x, y);
    const qsizetype budget = qsizetype(image.width()) * image.height() / PixelsPerRunBeforeMask;
    if (spans.Continue(std::size_t(budget)))
        return spans.Changed();
    return FinishInMask(image, spans, *start, memory_->Mask, memory_->Seeds);
}

FilledPixels FloodFiller::FillRecorded(QImage& image, int x, int y, TColor newColor) {
    FilledPixels filled;
    const auto start = StartOf(image, x, y, newColor);
    if (!start)
        return filled;
    const PixelRows pixels(image, start->OldColor, start->NewColor);
    SpanFill spans(pixels, memory_->Runs);
    // Only the clicked run is painted outside the mask: the mask then holds every other
    // changed pixel, and that run is added by hand.
    spans.Start(x, y);
    Run clicked{};
    spans.ForEachWaiting([&](const Run& run) { clicked = run; });
    filled.Rect = FinishInMask(image, spans, *start, memory_->Mask, memory_->Seeds);

    filled.FirstWord = filled.Rect.left() / 64;
    filled.WordsPerRow = filled.Rect.right() / 64 - filled.FirstWord + 1;
    filled.Bits.resize(std::size_t(filled.WordsPerRow) * std::size_t(filled.Rect.height()));
    for (int row = 0; row < filled.Rect.height(); ++row)
        memory_->Mask.CopyCleared(filled.Rect.top() + row, filled.FirstWord, filled.WordsPerRow,
                                  filled.Bits.data() + std::ptrdiff_t(row) * filled.WordsPerRow);
    FilledPixels::Word* clickedRow =
        filled.Bits.data() + std::ptrdiff_t(clicked.Y - filled.Rect.top()) * filled.WordsPerRow;
    for (int px = clicked.Left; px <= clicked.Right; ++px)
        clickedRow[px / 64 - filled.FirstWord] |= FilledPixels::Word(1) << (px % 64);
    return filled;
}

bool FilledPixels::Contains(int x, int y) const {
    if (!Rect.contains(x, y))
        return false;
    const Word word = Bits[std::size_t(y - Rect.top()) * std::size_t(WordsPerRow) +
                           std::size_t(x / 64 - FirstWord)];
    return (word >> (x % 64) & 1) != 0;
}

void FilledPixels::Swap(QImage& image, TColor from, TColor to) const {
    Q_ASSERT(IsFillFormat(image.format()));
    const TColor change = StoredColor(from ^ to, image.format());
    const uchar bytes[3] = {RedOf(change), GreenOf(change), BlueOf(change)};
    for (int row = 0; row < Rect.height(); ++row) {
        uchar* line = image.scanLine(Rect.top() + row);
        const Word* words = Bits.data() + std::ptrdiff_t(row) * WordsPerRow;
        for (int w = 0; w < WordsPerRow; ++w) {
            for (Word bits = words[w]; bits != 0; bits &= bits - 1) {
                uchar* pixel = line + qsizetype(64 * (FirstWord + w) + std::countr_zero(bits)) * 3;
                pixel[0] ^= bytes[0];
                pixel[1] ^= bytes[1];
                pixel[2] ^= bytes[2];
            }
        }
    }
}

QRect FloodFill(QImage& image, int x, int y, TColor newColor) {
    return FloodFiller().Fill(image, x, y, newColor);
}
