#pragma once

#include <QtGlobal>

// The largest inputs the tool takes; larger ones are refused before they are decoded.
inline constexpr qint64 MaxInputBytes = qint64(256) << 20;   // any file
inline constexpr qint64 MaxPicturePixels = qint64(64) << 20; // a picture or a rendered page
inline constexpr int MaxDocumentPages = 500;                 // a PDF
