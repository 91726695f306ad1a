#include "ImageView.h"

#include "AreaBitmap.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

ImageView::ImageView(const AreaBitmap& bitmap, QWidget* parent)
    : QWidget(parent), bitmap_(bitmap) {}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // A whole number of device pixels per picture pixel, never smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect area = event->rect() & bitmap_.Image().rect();
    if (!area.isEmpty())
        painter.drawImage(area, bitmap_.Image(), area);
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit MouseDown(p.x(), p.y());
}
