#pragma once

#include "TColor.h"

#include <QRect>

#include <memory>

class QImage;

// Fills the 4-connected area of exactly the colour at (x, y) with newColour (its low 24 bits) in
// a 24-bit image, and returns the rectangle of changed pixels; empty when nothing changed. Keeps
// its working memory from fill to fill, so that a fill allocates only when it needs more than any
// fill before.
class FloodFiller {
public:
    FloodFiller();
    ~FloodFiller();
    FloodFiller(FloodFiller&&) noexcept;
    FloodFiller& operator=(FloodFiller&&) noexcept;

    QRect Fill(QImage& image, int x, int y, TColor newColour);

private:
    struct Memory;
    std::unique_ptr<Memory> memory_;
};

// The same fill once, with memory of its own.
QRect FloodFill(QImage& image, int x, int y, TColor newColour);
