/*
 * Fills a connected patch of one colour in a 24-bit image and returns the rectangle around the
 * changed pixels. FloodFill rules out the cases with nothing to do, then Filler works row by row
 * from a stack of runs instead of recursing. ScanRow paints what it finds and pushes more runs,
 * until the stack is empty. Painted pixels no longer match the old colour, which is what makes the
 * fill end.
 */
#include "FloodFill.h"

#include <QImage>

#include <algorithm>
#include <vector>

namespace {

// A run of pixels [xl, xr] on row y - dy that has been filled; row y is next to look at.
struct Segment {
    // The row the run lies on; Run scans row y + dy next, with dy either 1 or -1.
    int y;
    int xl;
    int xr;
    int dy;
};

// Holds a raw pointer into the image, which must stay alive and unshared while Run works.
class Filler {
public:
    Filler(QImage& image, TColor oldColour, TColor newColour)
        : bits_(image.bits()), stride_(image.bytesPerLine()), width_(image.width()),
          height_(image.height()), old_{RedOf(oldColour), GreenOf(oldColour), BlueOf(oldColour)},
          new_{RedOf(newColour), GreenOf(newColour), BlueOf(newColour)} {}

    QRect Run(int x, int y) {
        Push(y, x, x, 1);
        // Popped first, this scans the clicked row itself; the push above covers the row below it.
        Push(y + 1, x, x, -1);
        while (!stack_.empty()) {
            const Segment s = stack_.back();
            stack_.pop_back();
            ScanRow(s.y + s.dy, s.xl, s.xr, s.dy);
        }
        return changed_;
    }

private:
    uchar* Pixel(int x, int y) const { return bits_ + qsizetype(y) * stride_ + qsizetype(x) * 3; }
    bool IsOld(const uchar* p) const {
        return p[0] == old_[0] && p[1] == old_[1] && p[2] == old_[2];
    }
    void Paint(uchar* p) const {
        p[0] = new_[0];
        p[1] = new_[1];
        p[2] = new_[2];
    }

    void Push(int y, int xl, int xr, int dy) {
        // Runs whose next row lies outside the image are dropped here, so ScanRow needs no check
        // of y.
        if (y + dy >= 0 && y + dy < height_)
            stack_.push_back({y, xl, xr, dy});
    }

    // Fills every old-coloured run of row y that touches [x1, x2] and queues its neighbours:
    // the next row in the same direction, and the row it came from where the run overhangs.
    void ScanRow(int y, int x1, int x2, int dy) {
        // With x1 = 3, x2 = 6 and old pixels from 1 to 9, this queues 1 to 9 onward, and 1 to 2
        // and 7 to 9 back. The columns 3 to 6 are not sent back, as the scan came from there.
        int x = x1;
        while (x >= 0 && IsOld(Pixel(x, y)))
            Paint(Pixel(x--, y));
        int left = x + 1;
        bool inRun = x < x1;
        if (inRun) {
            if (left < x1)
                Push(y, left, x1 - 1, -dy);
            x = x1 + 1;
        }
        for (;;) {
            if (inRun) {
                while (x < width_ && IsOld(Pixel(x, y)))
                    Paint(Pixel(x++, y));
                Push(y, left, x - 1, dy);
                if (x > x2 + 1)
                    Push(y, x2 + 1, x - 1, -dy);
                Mark(left, x - 1, y);
            }
            // Pixel x is already known not to be old, or lies past the row's end, so the search
            // starts one further.
            x = SkipToOld(x + 1, x2, y);
            if (x > x2)
                return;
            left = x;
            inRun = true;
        }
    }

    int SkipToOld(int x, int x2, int y) const {
        while (x <= x2 && !IsOld(Pixel(x, y)))
            ++x;
        return x;
    }

    void Mark(int xl, int xr, int y) { changed_ |= QRect(xl, y, xr - xl + 1, 1); }

    uchar* bits_;
    qsizetype stride_;
    int width_;
    int height_;
    uchar old_[3];
    uchar new_[3];
    std::vector<Segment> stack_;
    QRect changed_;
};

} // namespace

QRect FloodFill(QImage& image, int x, int y, TColor newColour) {
    Q_ASSERT(image.format() == QImage::Format_RGB888);
    if (!image.rect().contains(x, y))
        return {};
    const uchar* p = image.constScanLine(y) + qsizetype(x) * 3;
    const TColor oldColour = p[0] | (p[1] << 8) | (p[2] << 16);
    // The colour read from the image has only 24 bits, so higher bits would spoil the comparison.
    newColour &= 0xFFFFFF;
    // Filling with the same colour would never end, since painted pixels would still count as old.
    if (oldColour == newColour)
        return {};
    return Filler(image, oldColour, newColour).Run(x, y);
}
