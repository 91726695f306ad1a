/*
 * Computes the main window's rectangles from its size alone. The palette panel takes a fixed width
 * at the right, and the picture side gets the rest, with the button bar along its bottom edge.
 */
#include "layout/MainLayout.h"

#include <algorithm>

namespace {

constexpr int ButtonTop = 8;
constexpr int ButtonWidth = 81;
constexpr int ButtonHeight = 41;
constexpr int LeftButtonLeft = 32;
constexpr int RightButtonMargin = 30;
constexpr int LabelLeft = 120;
constexpr int LabelTop = 40;
constexpr int LabelHeight = 13;
constexpr int LabelRightMargin = 114;
// Room for a 64 x 32 picture that ends above the caption line at LabelTop.
constexpr int BarButtonTop = 3;
constexpr int BarButtonWidth = 72;
constexpr int BarButtonHeight = 36;
constexpr int BarButtonGap = 8;

} // namespace

MainLayout ComputeMainLayout(int width, int height, bool showButtonBar) {
    const int panel2Width = width - PalettePanelWidth;
    MainLayout layout;
    layout.Panel1 = QRect(panel2Width, 0, PalettePanelWidth, height);
    layout.Panel2 = QRect(0, 0, panel2Width, height);
    layout.Panel3 = QRect(0, height - ButtonBarHeight, panel2Width, ButtonBarHeight);
    // Without the bar the picture reaches the bottom, though Panel3 still gets its rectangle.
    layout.Image1 = QRect(0, 0, panel2Width, showButtonBar ? height - ButtonBarHeight : height);
    layout.SpeedButton1 = QRect(LeftButtonLeft, ButtonTop, ButtonWidth, ButtonHeight);
    // With a width of 1024, panel2Width is 914 and the button starts at 914 - 30 - 81 = 803.
    layout.SpeedButton2 =
        QRect(panel2Width - RightButtonMargin - ButtonWidth, ButtonTop, ButtonWidth, ButtonHeight);
    layout.Label1 =
        QRect(LabelLeft, LabelTop, panel2Width - LabelLeft - LabelRightMargin, LabelHeight);
    return layout;
}

QList<QRect> BarButtonRects(int barWidth, int count) {
    QList<QRect> rects;
    // Three buttons need 3 * 72 + 2 * 8 = 232 pixels. The max keeps a count of 0 from adding a
    // negative gap.
    const int total = count * BarButtonWidth + std::max(0, count - 1) * BarButtonGap;
    int left = (barWidth - total) / 2;
    for (int i = 0; i < count; ++i, left += BarButtonWidth + BarButtonGap)
        rects.append(QRect(left, BarButtonTop, BarButtonWidth, BarButtonHeight));
    return rects;
}
