#pragma once

#include <QString>

// The template's file name for an input: its base name with ".bmp". Pages of a document add
// their number, at least two digits: "book-01.bmp" for page index 0.
QString TemplateName(const QString& inputPath);
QString TemplateName(const QString& inputPath, int pageIndex);
