#include "PlainSpanFill.h"

#include <QImage>

#include <vector>

namespace {

// Row y - dy was filled over [left, right]; row y is next to look at.
struct Segment {
    int y;
    int left;
    int right;
    int dy;
};

} // namespace

void PlainSpanFill(QImage& image, int x, int y, TColor newColour) {
    const int width = image.width();
    const int height = image.height();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const auto pixel = [&](int px, int py) { return bits + py * stride + qsizetype(px) * 3; };
    const uchar* clicked = pixel(x, y);
    const uchar old[3] = {clicked[0], clicked[1], clicked[2]};
    const uchar fresh[3] = {RedOf(newColour), GreenOf(newColour), BlueOf(newColour)};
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
    push(y, x, x, 1);
    push(y + 1, x, x, -1);
    while (!stack.empty()) {
        const Segment s = stack.back();
        stack.pop_back();
        int px = s.left;
        while (px >= 0 && isOld(px, s.y))
            paint(px--, s.y);
        int left = px + 1;
        bool inRun = px < s.left;
        if (inRun) {
            if (left < s.left)
                push(s.y, left, s.left - 1, -s.dy);
            px = s.left + 1;
        }
        for (;;) {
            if (inRun) {
                while (px < width && isOld(px, s.y))
                    paint(px++, s.y);
                push(s.y, left, px - 1, s.dy);
                if (px > s.right + 1)
                    push(s.y, s.right + 1, px - 1, -s.dy);
            }
            for (++px; px <= s.right && !isOld(px, s.y); ++px) {
            }
            if (px > s.right)
                break;
            left = px;
            inRun = true;
        }
    }
}
