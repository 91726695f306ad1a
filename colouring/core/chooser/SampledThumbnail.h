#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

// A thumbnail of part (the whole picture when null) of a file of the plain layout, which work
// copies and imported templates have, read straight from the mapped file: only the rows and
// pixels it samples are touched, an eighth or less of a large picture. It fits box with the
// part's proportions kept, is never larger than the part, and each of its pixels is the rounded
// mean of a 4 x 4 grid of samples spread evenly over its square of the part. Empty for any
// other file.
std::optional<QImage> SampledPlainBitmap(const QString& path, QRect part, QSize box);
