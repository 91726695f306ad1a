#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

// Colouring pages of our own, drawn at random from a seed: flowers, houses, fish, stars, hearts,
// balloons, a sun, and the parts that trouble a cleaning (ladders, railings, hatched boxes, black
// eyes and thin lines), inside an optional frame, on an A4 sheet. Lengths are in millimetres of
// the sheet, so that a page draws alike at any resolution.
constexpr double SheetWidthMm = 210, SheetHeightMm = 297;

class ColoringPage {
public:
    explicit ColoringPage(quint32 seed);

    // Draws the page's ink (white fills under black lines) in millimetres of the sheet.
    void Paint(QPainter& painter) const;
    // The box of the drawing's ink on the sheet, in millimetres.
    QRectF Drawing() const { return drawing_; }
    // The sheet, paper white and ink black, widthPixels wide.
    QImage Sheet(int widthPixels) const;
    // The drawing alone as an independent renderer draws it in the place a template of that size
    // gives it (trimmed, inside border pixels of white): pure black and white, ink where the
    // rendered drawing is darker than half way.
    QImage Rendered(QSize templateSize, int border) const;

private:
    quint32 seed_;
    QRectF drawing_;
};
