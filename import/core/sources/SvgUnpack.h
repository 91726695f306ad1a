#pragma once

#include <QByteArray>

// The SVG document a file holds: its bytes as they are, or unpacked when they are compressed
// with gzip (.svgz). Unpacking stops at the input size limit, so a small file that unpacks to a
// huge document is refused before any of it is parsed. Throws ImportError.
QByteArray UnpackSvg(const QByteArray& file);

// True for bytes that begin as gzip data does.
bool IsGzip(const QByteArray& start);
