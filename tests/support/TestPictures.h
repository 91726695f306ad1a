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
// White cells in a grid of black lines, line pixels wide, the outer ones included: columns x
// rows areas, each cell x cell pixels.
QImage GridPicture(int columns, int rows, int cell, int line);
// Writes a 24-bit bitmap file; fails the test when it cannot.
void WriteBmp(const QString& path, const QImage& image);
