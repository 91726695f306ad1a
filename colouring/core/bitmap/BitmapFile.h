#pragma once

#include <QImage>
#include <QString>

#include <optional>

class PlainBitmapReader;

// Reads a Windows bitmap file; empty when the file is missing, no bitmap or too large to hold.
// Files of the plain layout are read by plainReader, into the picture it reuses.
std::optional<QImage> ReadBitmapFile(const QString& path, PlainBitmapReader& plainReader);
std::optional<QImage> ReadBitmapFile(const QString& path);
