#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

// The thumbnail the chooser's fast path should give, sampled from a picture Qt has decoded: each
// pixel of a thumbnail of this size is the rounded mean of a 4 x 4 grid of samples spread evenly
// over its square of part.
QImage ReferenceThumbnail(const QImage& picture, QRect part, QSize size);
