#pragma once

#include "types/TColor.h"

#include <QRect>

#include <cstdint>
#include <memory>
#include <vector>

class QImage;

// Exactly the pixels one fill changed, one bit each, for taking the fill back. Words are aligned
// to 64-pixel columns of the image: bit b of word w of row r is the pixel
// (64 * (FirstWord + w) + b, Rect.top() + r). A whole-screen fill at 3840 x 2160 takes 1 MB.
struct FilledPixels {
    using Word = std::uint64_t;

    QRect Rect; // empty when nothing changed
    int FirstWord = 0;
    int WordsPerRow = 0;
    std::vector<Word> Bits;

    bool Contains(int x, int y) const;
    std::size_t Bytes() const { return Bits.size() * sizeof(Word); }
    // Turns each of these pixels of colour from into colour to, and each of colour to into from.
    void Swap(QImage& image, TColor from, TColor to) const;
};

// Fills the 4-connected area of exactly the colour at (x, y) with newColor (its low 24 bits) in
// a 24-bit image (red-green-blue or blue-green-red), and returns the rectangle of changed pixels;
// empty when nothing changed. Keeps its working memory from fill to fill, so that a fill allocates
// only when it needs more than any fill before.
class FloodFiller {
public:
    FloodFiller();
    ~FloodFiller();
    FloodFiller(FloodFiller&&) noexcept;
    FloodFiller& operator=(FloodFiller&&) noexcept;

    QRect Fill(QImage& image, int x, int y, TColor newColor);
    // The same fill, painting exactly the same pixels, that also tells which pixels it changed.
    // It always goes through a bit mask of the whole image, so it is slower on open areas.
    FilledPixels FillRecorded(QImage& image, int x, int y, TColor newColor);

private:
    struct Memory;

    std::unique_ptr<Memory> memory_;
};

// The same fill once, with memory of its own.
QRect FloodFill(QImage& image, int x, int y, TColor newColor);
