#pragma once

#include "sources/PageSource.h"

// A PDF document, drawn by Qt PDF: one page per template.
std::unique_ptr<PageSource> OpenPdfSource(const QString& path);
