/*
 * Paints a small fish over a seabed on a 200 by 150 sheet, with a two-pixel pen. The fins and the
 * tail are painted before the body, whose white fill hides their inner edges and makes them look
 * attached. Gill and stripes are decoration clipped to the body, while the eye and mouth go on top
 * afterwards.
 */
#include "Pictures.h"
#include "Shapes.h"
#include "Sheet.h"

using namespace shapes;

QImage drawFish() {
    Sheet sheet(QSize(200, 150), 1.0, 2);

    QPainterPath seabed;
    seabed.moveTo(-5, 136);
    seabed.cubicTo(50, 126, 110, 146, 205, 131);
    sheet.curve(seabed);
    sheet.shape(ellipse({42, 143}, 9, 4));
    sheet.shape(ellipse({150, 143}, 6, 3));

    QPainterPath starfish;
    // Ten corners, 36 degrees apart, alternate between radius 17 and 7 and make five arms.
    // Starting at -90 puts the first arm straight up, at (176, 109).
    for (int point = 0; point < 10; ++point) {
        const QPointF corner = onCircle({176, 126}, point % 2 ? 7 : 17, point * 36.0 - 90);
        // The first corner has to be a moveTo, or the star would gain a line from the origin.
        point ? starfish.lineTo(corner) : starfish.moveTo(corner);
    }
    starfish.closeSubpath();
    sheet.shape(starfish);

    sheet.shape(circle({170, 36}, 6));
    sheet.shape(circle({180, 18}, 4.5));

    QPainterPath topFin;
    topFin.moveTo(76, 50);
    topFin.quadTo(80, 24, 90, 14);
    topFin.quadTo(118, 20, 130, 50);
    topFin.closeSubpath();
    sheet.shape(topFin);
    QPainterPath bottomFin;
    bottomFin.moveTo(90, 100);
    bottomFin.quadTo(92, 118, 104, 126);
    bottomFin.quadTo(110, 112, 120, 100);
    bottomFin.closeSubpath();
    sheet.shape(bottomFin);
    QPainterPath tail;
    tail.moveTo(58, 72);
    tail.quadTo(34, 48, 16, 36);
    tail.quadTo(30, 72, 16, 108);
    tail.quadTo(34, 96, 58, 72);
    sheet.shape(tail);

    QPainterPath body;
    body.moveTo(160, 72);
    body.cubicTo(140, 22, 70, 22, 48, 72);
    body.cubicTo(70, 122, 140, 122, 160, 72);
    sheet.shape(body, [](Sheet& s) {
        QPainterPath gill;
        gill.moveTo(124, 30);
        gill.quadTo(110, 72, 124, 114);
        s.curve(gill);
        s.line({92, 20}, {86, 125});
        s.line({100, 20}, {94, 125});
        s.line({68, 25}, {64, 120});
        s.line({75, 25}, {71, 120});
    });
    sheet.shape(circle({139, 62}, 8));
    sheet.fill(circle({141, 62}, 3.5));
    QPainterPath smile;
    smile.moveTo(146, 80);
    smile.quadTo(152, 85, 158, 78);
    sheet.curve(smile);

    return sheet.finish();
}
