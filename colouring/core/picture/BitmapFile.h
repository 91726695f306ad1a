#pragma once

#include <QImage>
#include <QString>

#include <optional>

// Reads a Windows bitmap file; empty when the file is missing, no bitmap or too large to hold.
std::optional<QImage> ReadBitmapFile(const QString& path);
