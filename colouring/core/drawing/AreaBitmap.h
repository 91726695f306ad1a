#pragma once

#include "fill/FloodFill.h"
#include "types/TColor.h"
#include "types/TRect.h"

#include <QImage>

// The drawing area's 24-bit bitmap, blue-green-red as in bitmap files, with the few canvas
// operations the program draws with. Its brush colour is the current colour of the colouring
// program.
class AreaBitmap {
public:
    AreaBitmap();

    const QImage& Image() const { return image_; }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }

    TColor BrushColor() const { return brush_; }
    void SetBrushColor(TColor color) { brush_ = color; }

    // Keeps the overlapping content; new pixels take the background colour.
    void SetSize(int width, int height);
    // Replaces the whole bitmap, e.g. with a work copy read back from disk.
    void Assign(const QImage& image);
    // Takes over a blue-green-red picture of any size without copying it and hands back the
    // bitmap it replaces, whose memory the caller may reuse.
    QImage Adopt(QImage image);

    TColor PixelColor(int x, int y) const;
    void FillRect(const TRect& rect, TColor color);
    // Maps the whole source onto rect, each target pixel copying one source pixel.
    void StretchDraw(const TRect& rect, const QImage& source);
    // Copies the source 1:1 with its top left corner at left, top.
    void Draw(int left, int top, const QImage& source);
    // The one-pixel outline on the outermost columns and rows of rect.
    void FrameRect(const TRect& rect, TColor color);
    // Fills with the brush; returns the changed rectangle.
    QRect FloodFill(int x, int y);
    // The same fill, telling which pixels it changed.
    FilledPixels FloodFillRecorded(int x, int y);
    // Access for the undo history, which changes pixels the fills changed before.
    QImage& MutableImage() { return image_; }

private:
    QImage image_;
    TColor brush_ = BackgroundColor;
    FloodFiller filler_;
};
