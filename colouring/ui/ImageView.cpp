#include "ImageView.h"

#include "AreaBitmap.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

ImageView::ImageView(const AreaBitmap& bitmap, QWidget* parent) : QWidget(parent), bitmap_(bitmap) {
    // It paints every pixel itself, so the panel below is not painted first: at full screen
    // that second fill would delay the first picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // A whole number of device pixels per picture pixel, never smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect area = event->rect() & bitmap_.Image().rect();
    if (!area.isEmpty())
        painter.drawImage(area, bitmap_.Image(), area);
    // Beyond the bitmap, as before a first picture is drawn, the panel's blue shows.
    for (const QRect& uncovered : event->region().subtracted(QRegion(bitmap_.Image().rect())))
        painter.fillRect(uncovered, palette().window());
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit MouseDown(p.x(), p.y());
}
