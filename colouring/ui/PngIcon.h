#pragma once

#include <QIcon>
#include <QString>

// An icon read from a PNG file by Qt's built-in reader. Left to guess the format, Qt would
// load every image plugin before the window first shows.
QIcon PngIcon(const QString& path);
