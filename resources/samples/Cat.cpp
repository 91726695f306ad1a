/*
 * Paints a sitting cat in a room on a 600 by 800 sheet, with one helper for each layer. drawCat()
 * calls the helpers from the farthest layer to the nearest, and they share nothing but the Sheet
 * they draw on. Because every shape() is filled white, each layer covers the loose ends of the one
 * before: the body hides the root of the tail, the head hides the bases of the ears. Moving a call
 * changes what is hidden, not just the order of drawing.
 */
#include "Pictures.h"
#include "Shapes.h"
#include "Sheet.h"

#include <QLineF>

using namespace shapes;

namespace {

QPainterPath heart(QPointF c, qreal size) {
    QPainterPath path;
    path.moveTo(c + QPointF(0, 18) * size);
    path.cubicTo(c + QPointF(-32, -4) * size, c + QPointF(-16, -28) * size,
                 c + QPointF(0, -10) * size);
    path.cubicTo(c + QPointF(16, -28) * size, c + QPointF(32, -4) * size,
                 c + QPointF(0, 18) * size);
    return path;
}

void drawRoom(Sheet& sheet) {
    sheet.line({-10, 650}, {610, 650});
    sheet.shape(roundedRect(QRectF(40, 60, 120, 100), 4),
                [](Sheet& s) { s.curve(roundedRect(QRectF(52, 72, 96, 76), 2)); });
    sheet.shape(heart({100, 112}, 1.2));

    QPainterPath mouseHole;
    mouseHole.moveTo(500, 651);
    // Qt measures arc angles counter-clockwise, so a sweep of -180 from the left end passes over
    // the top, at y 590, and ends at (580, 650).
    mouseHole.arcTo(QRectF(500, 590, 80, 120), 180, -180);
    mouseHole.closeSubpath();
    sheet.shape(mouseHole, [](Sheet& s) {
        s.fill(circle({528, 630}, 4));
        s.fill(circle({552, 630}, 4));
        s.fill(circle({540, 642}, 3));
    });

    sheet.shape(ellipse({300, 735}, 280, 55), [](Sheet& s) {
        s.curve(ellipse({300, 735}, 250, 43));
        s.curve(ellipse({300, 735}, 215, 31));
    });
}

void drawTail(Sheet& sheet) {
    QPainterPath spine;
    spine.moveTo(380, 660);
    spine.cubicTo(520, 670, 560, 520, 470, 430);
    sheet.shape(band(spine, 36), [spine](Sheet& s) {
        // Stripes start at 0.3 of the length because the body, painted later, covers the root of
        // the tail.
        for (qreal along = 0.3; along < 1.0; along += 0.14) {
            const QPointF centre = spine.pointAtPercent(along);
            // angleAtPercent() and fromPolar() both count degrees counter-clockwise, so adding 90
            // gives a direction square to the spine. Each stripe reaches 40 units to both sides of
            // a band only 36 wide, and the clip trims it to the edges.
            const qreal across = spine.angleAtPercent(along) + 90;
            s.line(QLineF::fromPolar(40, across).translated(centre).p2(),
                   QLineF::fromPolar(40, across + 180).translated(centre).p2());
        }
    });
}

void drawBody(Sheet& sheet) {
    sheet.shape(ellipse({300, 545}, 140, 150));
    sheet.shape(ellipse({300, 575}, 70, 95));
    sheet.shape(ellipse({180, 640}, 52, 45, -20));
    sheet.shape(ellipse({420, 640}, 52, 45, 20));
    sheet.shape(ellipse({165, 684}, 44, 16));
    sheet.shape(ellipse({435, 684}, 44, 16));
    // The legs span 238 to 283 and 317 to 362, each 17 units from the centre line at x 300.
    for (const qreal left : {238.0, 317.0}) {
        sheet.shape(roundedRect(QRectF(left, 540, 45, 160), 20), [left](Sheet& s) {
            s.line({left + 15, 700}, {left + 15, 688});
            s.line({left + 30, 700}, {left + 30, 688});
        });
    }
    QPainterPath collar;
    collar.moveTo(195, 395);
    collar.quadTo(300, 455, 405, 395);
    sheet.shape(band(collar, 20));
    sheet.shape(circle({300, 440}, 16), [](Sheet& s) {
        s.line({280, 444}, {320, 444});
        s.fill(circle({300, 451}, 3));
    });
}

void drawHead(Sheet& sheet) {
    for (const bool right : {false, true}) {
        QPainterPath ear = polygon({{188, 255}, {196, 118}, {285, 196}});
        QPainterPath inner = polygon({{206, 230}, {210, 150}, {262, 200}});
        if (right) {
            // Mirroring about x 300 takes the outer corner from 188 to 412.
            ear = mirrored(ear, 300);
            inner = mirrored(inner, 300);
        }
        sheet.shape(ear);
        sheet.shape(inner);
    }
    sheet.shape(ellipse({300, 300}, 140, 120));
    for (const qreal x : {245.0, 355.0}) {
        sheet.shape(ellipse({x, 290}, 30, 22));
        sheet.fill(ellipse({x, 290}, 9, 18));
        // The glint covers about 38 pixels, well above the 12 at which finish() turns an enclosed
        // white area black; a much smaller one would vanish.
        sheet.fill(circle({x - 3, 283}, 3.5), Qt::white);
    }
    sheet.shape(polygon({{286, 334}, {314, 334}, {300, 348}}));
    QPainterPath mouth;
    mouth.moveTo(300, 348);
    mouth.lineTo(300, 360);
    mouth.moveTo(272, 356);
    mouth.quadTo(286, 374, 300, 360);
    mouth.quadTo(314, 374, 328, 356);
    sheet.curve(mouth);
    for (const int side : {-1, 1}) {
        // side is an int, so the factor 50.0 is needed to make the sum a qreal; an int variable
        // inside these braces would be a narrowing error.
        sheet.line({300 + side * 50.0, 345}, {300 + side * 175.0, 322});
        sheet.line({300 + side * 50.0, 355}, {300 + side * 180.0, 358});
        sheet.line({300 + side * 50.0, 365}, {300 + side * 170.0, 392});
    }
}

void drawYarn(Sheet& sheet) {
    const QPointF centre(505, 700);
    sheet.shape(circle(centre, 45), [centre](Sheet& s) {
        for (const qreal bend : {-30.0, 0.0, 30.0}) {
            QPainterPath strand;
            strand.moveTo(centre + QPointF(-60, bend - 20));
            // The ends lie 20 above bend and the control point 20 below it, so the middle of the
            // strand passes exactly through bend.
            strand.quadTo(centre + QPointF(0, bend + 20), centre + QPointF(60, bend - 20));
            s.curve(strand);
        }
        QPainterPath cross;
        cross.moveTo(centre + QPointF(-10, -60));
        cross.quadTo(centre + QPointF(25, 0), centre + QPointF(-10, 60));
        s.curve(cross);
    });
}

} // namespace

QImage drawCat() {
    Sheet sheet(QSize(600, 800), 1.0, 3);
    drawRoom(sheet);
    drawTail(sheet);
    drawBody(sheet);
    drawHead(sheet);
    drawYarn(sheet);
    return sheet.finish();
}
