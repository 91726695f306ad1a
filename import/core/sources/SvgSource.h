#pragma once

#include "sources/PageSource.h"

#include <QByteArray>

// An SVG drawing, drawn by librsvg: one page. References to other files or to the network are
// never followed; pictures embedded as data are drawn.
std::unique_ptr<PageSource> OpenSvgSource(const QByteArray& document);

// True when the bytes begin like an SVG document, plain or compressed.
bool LooksLikeSvg(const QByteArray& start);
