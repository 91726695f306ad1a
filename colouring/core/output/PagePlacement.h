#pragma once

#include "types/TRect.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>

#include <optional>

// The part of the drawing area that is the picture: its rectangle without the blue around it,
// clipped to the area. None when nothing of it lies in the area.
std::optional<QImage> PictureCut(const QImage& area, const TRect& pictureRect);

// Where a picture goes on a page: as large as the page allows with its proportions kept, centred.
// Empty when either size is empty.
QRectF FitOnPage(QSizeF picture, const QRectF& page);
