#include "ui/ImageView.h"

#include "ui/PaintBgrDirectly.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

ImageView::ImageView(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {
    UpdateOpacity();
}

void ImageView::ShowNewImage() {
    UpdateOpacity();
    update();
}

void ImageView::UpdateOpacity() {
    setAttribute(Qt::WA_OpaquePaintEvent, image_.rect().contains(rect()));
}

void ImageView::resizeEvent(QResizeEvent*) {
    UpdateOpacity();
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // A whole number of device pixels per picture pixel, never smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect area = event->rect() & image_.rect();
    if (!area.isEmpty() && !PaintBgrDirectly(painter, image_, event->region()))
        painter.drawImage(area, image_, area);
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit MouseDown(p.x(), p.y());
}
