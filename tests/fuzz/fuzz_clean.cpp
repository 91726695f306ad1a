// Feeds small arbitrary grey pages and cleaning settings to the cleaning stage of pinsola-import:
// the levelling of the light, then the scaling and cleaning of a part of the levelled page.

#include "FuzzSupport.h"
#include "cleaning/CleanPage.h"
#include "cleaning/LevelLight.h"
#include "cleaning/Regions.h"

#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    const int width = 1 + in.Byte() % 48, height = 1 + in.Byte() % 48;
    const QSize asked(1 + in.Byte() % 48, 1 + in.Byte() % 48);
    const int threshold = in.Byte();
    CleaningOptions options;
    options.CloseGaps = in.Byte() % 5;
    // Specks are what fits within the close distance; anything larger is a shape.
    options.Despeckle = in.Byte() % (options.CloseGaps + 1);
    options.LineWidth = 1 + in.Byte() % 4;
    // The part cleaned reaches this far past the page on every side.
    const int pad = in.Byte() % 4;
    QImage grey(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            grey.scanLine(y)[x] = in.Byte();

    // Levelling keeps the size, never darkens a pixel and counts the page as it came.
    QImage levelled = grey.copy();
    const PageLight light = LevelLight(levelled);
    FUZZ_CHECK(levelled.size() == grey.size());
    FUZZ_CHECK(light.Before == HistogramOf(grey));
    FUZZ_CHECK(light.DarkShare >= 0 && light.DarkShare <= 1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            FUZZ_CHECK(levelled.constScanLine(y)[x] >= grey.constScanLine(y)[x]);

    const QRect from = levelled.rect().adjusted(-pad, -pad, pad, pad);
    const QImage result = CleanPage(levelled, from, asked, threshold, options);
    FUZZ_CHECK(result.size() == asked);
    for (int y = 0; y < asked.height(); ++y)
        for (int x = 0; x < asked.width(); ++x) {
            const QRgb pixel = result.pixel(x, y);
            FUZZ_CHECK(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255));
        }

    // Every ink shape of the scaled page wider or taller than the close distance stays ink.
    const InkMask ink = Binarise(ScaleKeepingLines(levelled, from, asked), threshold);
    ForEachRegion(ink, true, [&](const Region& region) {
        if (region.Bounds.width() <= options.CloseGaps &&
            region.Bounds.height() <= options.CloseGaps)
            return;
        for (const int i : region.Pixels)
            FUZZ_CHECK(result.pixel(i % asked.width(), i / asked.width()) == qRgb(0, 0, 0));
    });
    return 0;
}
