#pragma once

#include "types/TRect.h"

#include <QString>

#include <optional>

class QFile;

// The frame file beside a work copy: the picture rectangle as four signed 32-bit little-endian
// integers, Left, Top, Right, Bottom, and nothing else.
QString FrameFilePath(const QString& workCopyPath);
// Empty when the file does not open or holds fewer than 16 bytes.
std::optional<TRect> ReadFrameFile(const QString& path);
// Writes the frame file's bytes into file from where it stands; false when it could not.
bool WriteFrame(QFile& file, const TRect& rect);
// Writes the whole file through to the disk; false, leaving no file, when it could not.
bool WriteFrameFile(const QString& path, const TRect& rect);
