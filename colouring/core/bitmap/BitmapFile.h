#pragma once

#include "durablefiles/OpenForReading.h"

#include <QImage>
#include <QString>

#include <optional>

class PlainBitmapReader;

// The most image memory a picture may take when read: enough for a 7680 x 4320 picture at 32 bits
// per pixel, with room to spare. Larger pictures are refused, as Qt's decoder refuses them.
inline constexpr int BitmapAllocationLimitMegabytes = 512;

// Reads a Windows bitmap file; empty when the file is missing, no regular file, no bitmap or too
// large to hold. Files of the plain layout are read by plainReader, into the picture it reuses.
std::optional<QImage> ReadBitmapFile(const QString& path, PlainBitmapReader& plainReader,
                                     LinkRule links = LinkRule::Follow);
std::optional<QImage> ReadBitmapFile(const QString& path);
