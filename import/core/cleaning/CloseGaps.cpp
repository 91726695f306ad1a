#include "cleaning/CloseGaps.h"

InkMask CloseGaps(const InkMask& mask, int maxGap) {
    InkMask closed = mask;
    if (maxGap <= 0)
        return closed;
    constexpr int Directions[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (int y = 0; y < mask.Height; ++y)
        for (int x = 0; x < mask.Width; ++x) {
            if (!mask.Ink[mask.Index(x, y)])
                continue;
            // Each break is found from the ink pixel before it, looking forward.
            for (const auto& d : Directions) {
                if (!mask.Contains(x + d[0], y + d[1]) || mask.At(x + d[0], y + d[1]))
                    continue;
                for (int step = 2; step <= maxGap + 1; ++step) {
                    const int ex = x + step * d[0], ey = y + step * d[1];
                    if (!mask.Contains(ex, ey))
                        break;
                    if (mask.At(ex, ey)) {
                        for (int k = 1; k < step; ++k)
                            closed.Set(x + k * d[0], y + k * d[1], true);
                        break;
                    }
                }
            }
        }
    return closed;
}
