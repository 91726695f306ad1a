#pragma once

#include "types/TColor.h"

#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <functional>

// A 24-bit image filled with one colour.
QImage SolidImage(int width, int height, TColor colour);
TColor PixelAt(const QImage& image, int x, int y);
void SetPixel(QImage& image, int x, int y, TColor colour);
// Writes a 24-bit bitmap file; fails the test when it cannot.
void WriteBmp(const QString& path, const QImage& image);

// A program folder with "predlohy/" and "temp/" beside where the executable would be.
struct ProgramFolder {
    QTemporaryDir Dir;
    QString Path() const { return Dir.path() + "/"; }
    QString Templates() const { return Path() + "predlohy/"; }
    QString Work() const { return Path() + "temp/"; }
    ProgramFolder(bool withTemplates = true, bool withWork = true);
};
