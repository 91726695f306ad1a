#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Top-left corner that centres a window of the given size in the area.
QPoint CentredPosition(const QRect& area, const QSize& size);

// Top-left corner of the colour dialog: centred across the area, a third of the way down.
QPoint ColorDialogPosition(const QRect& area, const QSize& size);
