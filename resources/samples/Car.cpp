/*
 * Paints a car on an 800 by 500 sheet at one pixel per unit, working from back to front. Each
 * shape() call fills its area white before stroking it, so a later shape hides what it overlaps
 * and the order of calls is the depth order. The wheels therefore come last, over the body's lower
 * edge and the road line. finish() ends the painting and hands over the image, so it has to be the
 * final call.
 */
#include "Pictures.h"
#include "Shapes.h"
#include "Sheet.h"

using namespace shapes;

namespace {

void drawWheel(Sheet& sheet, QPointF hub) {
    sheet.shape(circle(hub, 58), [hub](Sheet& s) {
        s.curve(circle(hub, 40));
        for (int degrees = 0; degrees < 360; degrees += 60)
            s.line(hub, onCircle(hub, 40, degrees));
    });
    // Drawn after the wheel, this disc covers the point where the six spokes meet.
    sheet.shape(circle(hub, 14));
}

QPainterPath carBody() {
    QPainterPath body;
    body.moveTo(80, 395);
    body.lineTo(80, 320);
    body.quadTo(82, 298, 110, 295);
    body.lineTo(230, 290);
    body.lineTo(300, 200);
    body.quadTo(305, 192, 318, 192);
    body.lineTo(505, 192);
    body.quadTo(518, 192, 526, 202);
    body.lineTo(600, 290);
    body.lineTo(690, 300);
    body.quadTo(722, 306, 724, 335);
    body.lineTo(724, 395);
    body.closeSubpath();
    return body;
}

} // namespace

QImage drawCar() {
    Sheet sheet(QSize(800, 500), 1.0, 3);

    const QPointF sun(700, 80);
    sheet.shape(circle(sun, 40));
    for (int degrees = 0; degrees < 360; degrees += 45)
        sheet.line(onCircle(sun, 50, degrees), onCircle(sun, 66, degrees));
    sheet.shape(cloud({185, 80}, 0.9));
    sheet.shape(cloud({445, 60}, 0.6));

    sheet.line({-10, 440}, {810, 440});
    // The seventh and last dash starts at 730 and ends at 800, exactly on the sheet's right edge.
    for (qreal x = 10; x < 800; x += 120)
        sheet.shape(roundedRect(QRectF(x, 466, 70, 10), 2));

    sheet.shape(circle({48, 360}, 10));
    sheet.shape(circle({30, 342}, 14));
    sheet.shape(circle({22, 316}, 15));

    // The lines overshoot the body on purpose, 60 to 760 against its 80 to 724; the clip in
    // shape() trims them to the outline.
    sheet.shape(carBody(), [](Sheet& s) {
        s.line({60, 345}, {760, 345});
        s.line({60, 355}, {760, 355});
        s.line({405, 180}, {405, 400});
        s.line({590, 280}, {590, 400});
        s.line({230, 280}, {230, 400});
    });
    sheet.shape(polygon({{250, 285}, {305, 212}, {392, 212}, {392, 285}}));
    sheet.shape(polygon({{418, 285}, {418, 212}, {505, 212}, {566, 285}}));
    sheet.shape(roundedRect(QRectF(420, 310, 36, 12), 5));
    sheet.shape(roundedRect(QRectF(250, 310, 36, 12), 5));
    sheet.shape(ellipse({706, 322}, 12, 10));
    sheet.shape(roundedRect(QRectF(80, 310, 16, 24), 3));
    sheet.shape(roundedRect(QRectF(690, 385, 50, 18), 6));
    sheet.shape(roundedRect(QRectF(64, 385, 50, 18), 6));
    sheet.shape(roundedRect(QRectF(56, 366, 26, 10), 3));

    drawWheel(sheet, {205, 392});
    drawWheel(sheet, {600, 392});

    return sheet.finish();
}
