#pragma once

class QFileDevice;
class QImage;
class QIODevice;

// Writes image as a bitmap file of the plain layout, bottom-up, the same bytes as Qt's writer.
// A 24-bit picture in either byte order is converted a block of rows at a time, so that no
// converted copy of the whole picture is made. False when the device refuses any of them.
bool WritePlainBitmap(const QImage& image, QIODevice& device);

// The same file, written from the current position of file. A blue-green-red image, whose rows
// are the file's rows already, goes from its own memory to the file without being copied first.
bool WritePlainBitmapFile(const QImage& image, QFileDevice& file);
