#pragma once

#include <QPainterPath>
#include <QPointF>
#include <initializer_list>

// Closed outlines the pictures are built from.
namespace shapes {

// The point at the given angle on a circle, clockwise from the right as on screen.
QPointF onCircle(QPointF centre, qreal radius, qreal degrees);

QPainterPath circle(QPointF centre, qreal radius);
QPainterPath ellipse(QPointF centre, qreal radiusX, qreal radiusY, qreal degrees = 0);
QPainterPath polygon(std::initializer_list<QPointF> corners);
QPainterPath roundedRect(const QRectF& rect, qreal radius);
// A closed band of the given width around an open curve, with round ends.
QPainterPath band(const QPainterPath& centreLine, qreal width);
QPainterPath unite(std::initializer_list<QPainterPath> parts);
// A pointed leaf shape; width is how far its sides bulge from the midrib.
QPainterPath leaf(QPointF base, QPointF tip, qreal width);
QPainterPath cloud(QPointF centre, qreal size);
QPainterPath mirrored(const QPainterPath& path, qreal axisX);
// The path shrunk towards an inner point, for a border running along its edge.
QPainterPath shrunk(const QPainterPath& path, QPointF towards, qreal factor);

} // namespace shapes
