#include "ImageView.h"

#include "PaintBgrDirectly.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

ImageView::ImageView(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {
    // It paints every pixel itself, so the panel below is not painted first: at full screen
    // that second fill would delay the first picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // A whole number of device pixels per picture pixel, never smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect area = event->rect() & image_.rect();
    if (!area.isEmpty() && !PaintBgrDirectly(painter, image_, event->region()))
        painter.drawImage(area, image_, area);
    // Beyond the bitmap, as before a first picture is drawn, the panel's blue shows.
    for (const QRect& uncovered : event->region().subtracted(QRegion(image_.rect())))
        painter.fillRect(uncovered, palette().window());
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit MouseDown(p.x(), p.y());
}
