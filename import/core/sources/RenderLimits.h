#pragma once

#include <QSize>

// The hard limits an SVG drawing is drawn within, in a process of its own. They grow with the
// largest page a drawing area allows (twice its size each way, at most the picture pixel limit):
// the renderer's own 512 MB of address space plus eight such pages, for the page and the layers,
// filters and pictures it is drawn with (address space counts what is reserved, not only what is
// used); 10 s of processor time plus 1 s for every 2 megapixels.
struct RenderLimits {
    int MemoryMegabytes = 0; // the process's address space
    int CpuSeconds = 0;      // the processor time of all its threads
    // A renderer that neither ends nor uses its processor time is stopped after this long.
    int WallSeconds = 0;
};

RenderLimits RenderLimitsFor(QSize area);
