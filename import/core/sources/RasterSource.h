#pragma once

#include "sources/PageSource.h"

// A picture that Qt's image plugins read: one page, its first frame.
std::unique_ptr<PageSource> OpenRasterSource(const QString& path);
