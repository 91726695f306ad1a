#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

// A white sheet for an outline picture. Drawing uses design units, scaled
// uniformly to pixels, while outlines keep their width in pixels. Antialiasing
// stays off so every pixel is pure black or pure white.
class Sheet {
public:
    Sheet(QSize pixels, qreal pixelsPerUnit, int outlineWidth);

    // Fills the outline white (hiding whatever lies behind), draws the
    // decoration clipped to it, then strokes the outline over the clip edge so
    // that lines drawn across the shape end exactly on its outline.
    void shape(const QPainterPath& outline, const std::function<void(Sheet&)>& decoration = {});
    void line(QPointF from, QPointF to);
    void curve(const QPainterPath& path);
    void fill(const QPainterPath& area, Qt::GlobalColor color = Qt::black);

    QImage finish();

private:
    QImage image_;
    QPainter painter_;
};
