#pragma once

#include "types/TColor.h"

#include <QImage>
#include <QPoint>

// A picture of white cells in black lines, for fills that each change one cell: cell i is
// filled by a click at Cell(i) of a drawing area of the picture's size.
namespace CellPicture {

inline constexpr int Columns = 8;
inline constexpr int Rows = 6;
inline constexpr int CellSize = 50;
inline constexpr QSize Size{Columns * CellSize, Rows* CellSize};
inline constexpr int Cells = Columns * Rows;

inline QPoint Cell(int i) {
    return {(i % Columns) * CellSize + CellSize / 2, (i / Columns) * CellSize + CellSize / 2};
}

inline QImage Template() {
    QImage image(Size, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool line = x % CellSize == 0 || y % CellSize == 0 || x == image.width() - 1 ||
                              y == image.height() - 1;
            image.setPixel(x, y, line ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    return image;
}

} // namespace CellPicture
