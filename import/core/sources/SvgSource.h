#pragma once

#include "sources/PageSource.h"

// An SVG drawing, drawn by Qt SVG: one page.
std::unique_ptr<PageSource> OpenSvgSource(const QString& path);
