/*
 * Paints a potted flower with a ladybird and a bee on a 500 by 750 sheet. Depth again follows from
 * the order of calls: the leaves go before the stem that covers their bases, the stem before the
 * pot whose rim hides its lower end, and the blossom after the stem to cover its top. The helpers
 * that take a centre place everything relative to it, so each can be moved by changing one point.
 */
#include "Pictures.h"
#include "Shapes.h"
#include "Sheet.h"

#include <QLineF>

using namespace shapes;

namespace {

void drawLeaf(Sheet& sheet, QPointF base, QPointF tip) {
    sheet.shape(leaf(base, tip, 66), [base, tip](Sheet& s) {
        const QLineF vein(base, tip);
        // The normal starts at base, so shifting it by -base leaves a bare unit vector in p2.
        // Scaled to 40 it exceeds the leaf's half width of 33, so the side veins run into the clip
        // rather than ending short of the edge.
        const QPointF side = vein.normalVector().unitVector().translated(-base).p2() * 40;
        s.line(base, tip);
        for (const qreal along : {0.4, 0.7}) {
            const QPointF from = vein.pointAt(along);
            const QPointF ahead = vein.pointAt(along + 0.3);
            s.line(from, ahead + side);
            s.line(from, ahead - side);
        }
    });
}

void drawLadybird(Sheet& sheet, QPointF centre) {
    sheet.shape(circle(centre + QPointF(0, -14), 7));
    sheet.shape(circle(centre, 14), [centre](Sheet& s) {
        s.line(centre + QPointF(0, -20), centre + QPointF(0, 20));
        for (const QPointF spot : {QPointF(-7, -4), QPointF(7, -4), QPointF(-6, 7), QPointF(6, 7)})
            s.fill(circle(centre + spot, 3));
    });
}

void drawBee(Sheet& sheet, QPointF centre) {
    sheet.shape(ellipse(centre + QPointF(-6, -22), 14, 20, -20));
    sheet.shape(ellipse(centre + QPointF(10, -22), 14, 20, 20));
    sheet.shape(ellipse(centre, 30, 18), [centre](Sheet& s) {
        for (const qreal x : {-12.0, -4.0, 6.0, 14.0})
            s.line(centre + QPointF(x, -20), centre + QPointF(x, 20));
    });
    sheet.shape(circle(centre + QPointF(-32, 0), 11));
    sheet.fill(circle(centre + QPointF(-35, -3), 2.5));
    sheet.line(centre + QPointF(31, 0), centre + QPointF(40, 0));
}

void drawBlossom(Sheet& sheet, QPointF centre) {
    for (int petal = 0; petal < 12; ++petal) {
        const qreal degrees = petal * 30.0;
        // Each petal is turned to point outwards and spans radius 36 to 120. The centre disc of
        // radius 46 must come later to cover the inner ends.
        sheet.shape(ellipse(onCircle(centre, 78, degrees), 42, 20, degrees));
    }
    sheet.shape(circle(centre, 46), [centre](Sheet& s) {
        // Nine shifts give nine diagonals each way, enough to cross the whole disc.
        for (qreal shift = -80; shift <= 80; shift += 20) {
            s.line(centre + QPointF(shift - 60, -60), centre + QPointF(shift + 60, 60));
            s.line(centre + QPointF(shift + 60, -60), centre + QPointF(shift - 60, 60));
        }
    });
}

void drawPot(Sheet& sheet) {
    sheet.shape(polygon({{150, 560}, {350, 560}, {328, 702}, {172, 702}}), [](Sheet& s) {
        s.line({100, 610}, {400, 610});
        s.line({100, 650}, {400, 650});
        QPainterPath zigzag;
        zigzag.moveTo(130, 650);
        // Thirteen teeth run from 130 to 390, past both sides of the pot, so the clip leaves no
        // gap at its slanting edges.
        for (qreal x = 130; x < 380; x += 20) {
            zigzag.lineTo(x + 10, 610);
            zigzag.lineTo(x + 20, 650);
        }
        s.curve(zigzag);
    });
    sheet.shape(roundedRect(QRectF(135, 528, 230, 36), 6));
}

} // namespace

QImage drawFlower() {
    Sheet sheet(QSize(500, 750), 1.0, 3);

    sheet.shape(roundedRect(QRectF(-10, 700, 520, 16), 0));

    drawLeaf(sheet, {246, 455}, {120, 385});
    drawLeaf(sheet, {252, 395}, {378, 330});
    QPainterPath stem;
    stem.moveTo(250, 545);
    stem.cubicTo(238, 460, 266, 380, 250, 240);
    sheet.shape(band(stem, 14));
    drawPot(sheet);
    drawLadybird(sheet, {165, 420});

    drawBlossom(sheet, {250, 200});
    drawBee(sheet, {410, 70});
    sheet.shape(cloud({90, 60}, 0.7));
    return sheet.finish();
}
