/*
 * Derives the limits from the largest page the area allows; the time on the clock follows from the
 * processor time.
 */
#include "sources/RenderLimits.h"

#include "sources/InputLimits.h"

#include <algorithm>

namespace {

constexpr qint64 RendererMegabytes = 512;
constexpr qint64 PageBytesPerPixel = 4;
constexpr qint64 PagesOfMemory = 8;
constexpr int BaseSeconds = 10;
constexpr qint64 PixelsPerSecond = qint64(2) << 20;
// On a busy machine a renderer gets a part of a processor only.
constexpr int WallTimesCpu = 4;

} // namespace

RenderLimits RenderLimitsFor(QSize area) {
    // A side below zero counts as 0, which leaves 512 MB, 10 s and 40 s. At the pixel limit it is
    // 512 + 2048 = 2560 MB, 10 + 32 = 42 s and 4 * 42 = 168 s.
    const qint64 largestPage = std::min(MaxPicturePixels, 4 * qint64(std::max(0, area.width())) *
                                                              std::max(0, area.height()));
    RenderLimits limits;
    limits.MemoryMegabytes =
        int(RendererMegabytes + ((PagesOfMemory * PageBytesPerPixel * largestPage) >> 20));
    limits.CpuSeconds = BaseSeconds + int(largestPage / PixelsPerSecond);
    limits.WallSeconds = WallTimesCpu * limits.CpuSeconds;
    return limits;
}
