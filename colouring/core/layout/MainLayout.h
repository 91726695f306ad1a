#pragma once

#include <QList>
#include <QRect>

// Where the main window's controls go on a W x H screen. Panel3, the buttons and Label1 are
// given relative to their parents, as Qt places them.
struct MainLayout {
    QRect Panel1;
    QRect Panel2;
    QRect Image1;
    QRect Panel3;
    QRect SpeedButton1;
    QRect SpeedButton2;
    QRect Label1;
};

inline constexpr int PalettePanelWidth = 110;
inline constexpr int ButtonBarHeight = 57;

MainLayout ComputeMainLayout(int width, int height, bool showButtonBar);

// Where count optional buttons go on a bar of the given width, relative to the bar: side by side,
// centred, above the caption line.
QList<QRect> BarButtonRects(int barWidth, int count);
