#pragma once

#include "sources/SvgDrawError.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <functional>

// The memory a page of this size is drawn into: a writable picture of exactly that size in
// Format_RGB32.
using PageMemory = std::function<QImage(QSize size)>;

// A new picture of that size, from the heap.
QImage NewPage(QSize size);

// Draws a plain (not compressed) SVG document with librsvg on white paper, its proportions kept,
// about twice as large as area (VectorRenderSize). Made from bytes, the drawing has no location:
// librsvg then loads no referenced file or address at all, only data: URLs. Throws SvgDrawError,
// and std::bad_alloc where the page memory cannot be had.
QImage DrawSvg(const QByteArray& document, QSize area, const PageMemory& memory = NewPage);
