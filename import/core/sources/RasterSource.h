#pragma once

#include "sources/PageSource.h"

#include <QFile>

// A picture that Qt's image plugins read from the open file: one page, its first frame.
std::unique_ptr<PageSource> OpenRasterSource(std::unique_ptr<QFile> file);
