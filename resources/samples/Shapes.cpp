/*
 * Builds the geometry for the pictures as plain QPainterPath values; nothing here draws or keeps
 * state. Simple outlines come straight from Qt, compound ones are made by uniting or stroking
 * them, and mirrored() and shrunk() return transformed copies. Angles and offsets follow the
 * sheet, where y grows downwards.
 */
#include "Shapes.h"

#include <QLineF>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>
#include <QtMath>

namespace shapes {

QPointF onCircle(QPointF centre, qreal radius, qreal degrees) {
    const qreal radians = qDegreesToRadians(degrees);
    // With y pointing down, 90 degrees gives the point below the centre and -90 the one above.
    return centre + QPointF(qCos(radians), qSin(radians)) * radius;
}

QPainterPath circle(QPointF centre, qreal radius) {
    return ellipse(centre, radius, radius);
}

QPainterPath ellipse(QPointF centre, qreal radiusX, qreal radiusY, qreal degrees) {
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), radiusX, radiusY);
    // QTransform applies the last call first, so the ellipse is turned about its own centre at the
    // origin and only then moved into place.
    return QTransform().translate(centre.x(), centre.y()).rotate(degrees).map(path);
}

QPainterPath polygon(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(corners)));
    // addPolygon() leaves the path open; without this the stroke would miss the edge from the last
    // corner to the first.
    path.closeSubpath();
    return path;
}

QPainterPath roundedRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath band(const QPainterPath& centreLine, qreal width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // simplified() removes overlaps inside the stroke, which would otherwise be drawn as lines
    // within the band.
    return stroker.createStroke(centreLine).simplified();
}

QPainterPath unite(std::initializer_list<QPainterPath> parts) {
    QPainterPath whole;
    for (const QPainterPath& part : parts)
        whole = whole.united(part);
    return whole.simplified();
}

QPainterPath leaf(QPointF base, QPointF tip, qreal width) {
    const QLineF midrib(base, tip);
    // across is a vector of length width, square to the midrib. As a quadratic curve reaches
    // halfway to its control point, a width of 66 puts each side 33 from the midrib.
    const QPointF across = midrib.normalVector().unitVector().translated(-base).p2() * width;
    const QPointF middle = midrib.center();
    QPainterPath path;
    path.moveTo(base);
    path.quadTo(middle + across, tip);
    path.quadTo(middle - across, base);
    return path;
}

QPainterPath cloud(QPointF centre, qreal size) {
    return unite({circle(centre + QPointF(-35, 5) * size, 30 * size),
                  circle(centre + QPointF(0, -15) * size, 38 * size),
                  circle(centre + QPointF(40, 3) * size, 30 * size),
                  ellipse(centre + QPointF(2, 15) * size, 62 * size, 20 * size)});
}

QPainterPath mirrored(const QPainterPath& path, qreal axisX) {
    return QTransform(-1, 0, 0, 1, 2 * axisX, 0).map(path);
}

QPainterPath shrunk(const QPainterPath& path, QPointF towards, qreal factor) {
    // Read from the bottom up: move towards to the origin, scale, move back. With factor 0.5 and
    // towards (10, 10), the point (30, 10) lands on (20, 10).
    return QTransform()
        .translate(towards.x(), towards.y())
        .scale(factor, factor)
        .translate(-towards.x(), -towards.y())
        .map(path);
}

} // namespace shapes
