/*
 * Recolours the connected area of equal colour around one pixel, in place, row by row. The stack
 * holds row stretches still to look at, each beside a stretch already painted. Painting doubles as
 * the visited mark, since a painted pixel no longer matches the old colour.
 */
#include "PlainSpanFill.h"

#include <QImage>

#include <vector>

namespace {

// Row y - dy was filled over [left, right]; row y is next to look at.
struct Segment {
    int Y;
    int Left;
    int Right;
    int Dy;
};

} // namespace

void PlainSpanFill(QImage& image, int x, int y, TColor newColor) {
    const int width = image.width();
    const int height = image.height();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // Three bytes a pixel, and rows by stride, as they may be padded.
    const auto pixel = [&](int px, int py) { return bits + py * stride + qsizetype(px) * 3; };
    const uchar* clicked = pixel(x, y);
    const uchar old[3] = {clicked[0], clicked[1], clicked[2]};
    const uchar fresh[3] = {RedOf(newColor), GreenOf(newColor), BlueOf(newColor)};
    // Without this, painted pixels would still match and the loop would never end.
    if (old[0] == fresh[0] && old[1] == fresh[1] && old[2] == fresh[2])
        return;
    const auto isOld = [&](int px, int py) {
        const uchar* p = pixel(px, py);
        return p[0] == old[0] && p[1] == old[1] && p[2] == old[2];
    };
    const auto paint = [&](int px, int py) {
        uchar* p = pixel(px, py);
        p[0] = fresh[0];
        p[1] = fresh[1];
        p[2] = fresh[2];
    };
    std::vector<Segment> stack;
    const auto push = [&](int sy, int left, int right, int dy) {
        if (sy + dy >= 0 && sy + dy < height)
            stack.push_back({sy + dy, left, right, dy});
    };
    // The second push lands on row y itself and is popped first; the first covers the row below.
    push(y, x, x, 1);
    push(y + 1, x, x, -1);
    while (!stack.empty()) {
        const Segment s = stack.back();
        stack.pop_back();
        int px = s.Left;
        while (px >= 0 && isOld(px, s.Y))
            paint(px--, s.Y);
        int left = px + 1;
        bool inRun = px < s.Left;
        if (inRun) {
            // A run reaching past the parent's left end may open onto the parent's row again, so
            // look back there.
            if (left < s.Left)
                push(s.Y, left, s.Left - 1, -s.Dy);
            px = s.Left + 1;
        }
        for (;;) {
            if (inRun) {
                while (px < width && isOld(px, s.Y))
                    paint(px++, s.Y);
                push(s.Y, left, px - 1, s.Dy);
                // With Right 6 and a run ending at 9, px is 10, so 7 to 9 is looked at backwards.
                if (px > s.Right + 1)
                    push(s.Y, s.Right + 1, px - 1, -s.Dy);
            }
            for (++px; px <= s.Right && !isOld(px, s.Y); ++px) {
            }
            if (px > s.Right)
                break;
            left = px;
            inRun = true;
        }
    }
}
