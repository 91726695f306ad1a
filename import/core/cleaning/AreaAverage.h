#pragma once

#include <QImage>
#include <QSize>

// An 8-bit grey image made smaller: each result pixel is the average of the page area it covers,
// partly covered pixels counting by how much of them it covers. size is at most the image's size.
QImage AreaAverage(const QImage& grey, QSize size);
