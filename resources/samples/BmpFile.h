#pragma once

#include <QImage>
#include <QString>

// The bitmap layouts the samples are stored in, so that loading meets each
// variant a user's own black-and-white pictures may come in.
enum class BmpEncoding {
    TrueColor24,
    Greyscale8,  // 256 grey palette entries, as scanners write
    TwoColor4,   // Qt stores a palette of up to 16 entries in 4 bits
    Monochrome1, // palette entry 0 is white, so index 0 must not be read as black
};

bool saveBmp(const QImage& blackAndWhite, const QString& path, BmpEncoding encoding);
