#pragma once

#include "sources/PageSource.h"

#include <QFile>

// A PDF document, drawn by Qt PDF from the open file: one page per template.
std::unique_ptr<PageSource> OpenPdfSource(std::unique_ptr<QFile> file);
