#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Top-left corner that centres a window of the given size in the area.
QPoint CentredPosition(const QRect& area, const QSize& size);

// Top-left corner of the colour dialog: centred across the area, a third of the way down.
QPoint ColorDialogPosition(const QRect& area, const QSize& size);

// Top-left corner of a window of the given size beside another window's frame: to its right where
// the area has room, else to its left, and always within the area.
QPoint BesidePosition(const QRect& beside, const QSize& size, const QRect& area);
