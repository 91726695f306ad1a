#pragma once

#include "sources/PageSource.h"

#include <QByteArray>
#include <QString>

// An SVG drawing, plain or compressed: one page, drawn by librsvg in a process of its own, the
// render program, within hard limits of memory and time. The file is unpacked within the input
// limit and its embedded pictures are checked against the pixel limit when it is opened.
// References to other files or to the network are never followed; pictures embedded as data are
// drawn. Throws ImportError.
std::unique_ptr<PageSource> OpenSvgSource(const QByteArray& file, const QString& renderProgram);

// True when the bytes begin like an SVG document, plain or compressed.
bool LooksLikeSvg(const QByteArray& start);
