#pragma once

#include "types/TColor.h"

#include <QImage>
#include <QSize>
#include <QString>

// The colours the tests paint with, besides White and Black.
inline constexpr TColor Red = 0x0000FF;
inline constexpr TColor Green = 0x00FF00;
inline constexpr TColor Blue = 0xFF0000;

// A 24-bit image filled with one colour.
QImage SolidImage(int width, int height, TColor color);
TColor PixelAt(const QImage& image, int x, int y);
void SetPixel(QImage& image, int x, int y, TColor color);
// Two white rooms side by side, split by a black wall down the middle column (width / 2).
QImage TwoRooms(QSize size);
// A grid of white cells in black lines: Columns x Rows cells, each Cell x Cell pixels, in lines
// Line pixels wide, the outer ones included.
struct GridShape {
    int Columns;
    int Rows;
    int Cell;
    int Line;
};
QImage GridPicture(const GridShape& grid);
// Writes a 24-bit bitmap file; fails the test when it cannot.
void WriteBmp(const QString& path, const QImage& image);
