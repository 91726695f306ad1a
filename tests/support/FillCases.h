#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <array>
#include <optional>

// The fill's timing inputs: white areas bounded by black walls, each with the pixel to click.
enum class FillCase {
    OpenArea,   // all white: one area covering the whole image
    Spiral,     // a 1-pixel corridor winding inwards between 1-pixel walls
    Maze,       // a random perfect maze with 1-pixel walls and corridors
    Serpentine, // 1-pixel columns joined alternately at the bottom and the top
    GridCell,   // one 31 x 31 cell of a grid with a line every 32 pixels
};

inline constexpr std::array AllFillCases{FillCase::OpenArea, FillCase::Spiral, FillCase::Maze,
                                         FillCase::Serpentine, FillCase::GridCell};

struct FillInput {
    QImage Image; // QImage::Format_RGB888, like the drawing area
    QPoint Click;
};

// Same input for the same arguments on every run and machine. The image is at least 3 x 3.
FillInput MakeFillCase(FillCase kind, int width, int height);

QString FillCaseName(FillCase kind);
std::optional<FillCase> FillCaseNamed(const QString& name);
