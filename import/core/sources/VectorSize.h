#pragma once

#include <QSize>
#include <QSizeF>

// The pixel size to draw a vector page of pageSize (any unit) at: its proportions kept, about
// twice the area so that scaling down afterwards is smooth, within the picture pixel limit.
// Empty when the page has no extent.
QSize VectorRenderSize(QSizeF pageSize, QSize area);
