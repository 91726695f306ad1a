/*
 * Paints a house in a garden on a 2400 by 1800 pixel sheet. The scale of 3 makes that 800 by 600
 * design units, which all coordinates here use, while the pen stays three pixels wide. Open lines
 * such as the hills and the ground come first, then the chimney, wall and roof cover them in turn,
 * and the garden is added in front. The helpers keep no state besides the Sheet, so their order in
 * drawHouse() alone decides what hides what.
 */
#include "Pictures.h"
#include "Shapes.h"
#include "Sheet.h"

using namespace shapes;

namespace {

void drawSun(Sheet& sheet, QPointF centre) {
    for (int degrees = 0; degrees < 360; degrees += 30) {
        // The rays start at 52, ten units outside the disc of radius 42, so they do not divide the
        // sky into closed sectors.
        sheet.line(onCircle(centre, 52, degrees), onCircle(centre, 72, degrees));
    }
    sheet.shape(circle(centre, 42), [centre](Sheet& s) {
        s.fill(circle(centre + QPointF(-14, -10), 4));
        s.fill(circle(centre + QPointF(14, -10), 4));
        QPainterPath smile;
        smile.moveTo(centre + QPointF(-18, 10));
        smile.quadTo(centre + QPointF(0, 28), centre + QPointF(18, 10));
        s.curve(smile);
    });
}

void drawFlower(Sheet& sheet, QPointF centre) {
    sheet.line(centre, centre + QPointF(0, 30));
    // Five petals stand 72 degrees apart, and the -90 puts the first one straight above the
    // centre.
    for (int degrees = 0; degrees < 360; degrees += 72)
        sheet.shape(circle(onCircle(centre, 10, degrees - 90), 8));
    sheet.shape(circle(centre, 6));
}

void drawRoof(Sheet& sheet) {
    sheet.shape(polygon({{228, 296}, {385, 150}, {542, 296}}), [](Sheet& s) {
        const qreal rows[] = {150, 190, 230, 265, 300};
        // Each pass reads rows[row + 1], so the loop must stop at 3: a pass with row 4 would read
        // beyond the five entries. The last entry, 300, lies below the eaves at 296 and leaves the
        // clip to end the joints.
        for (int row = 1; row < 4; ++row) {
            s.line({200, rows[row]}, {570, rows[row]});
            // Every second row is shifted by half a tile, so joints at 245 and 285 are followed by
            // joints at 265 and 305.
            const qreal shift = row % 2 ? 0 : 20;
            for (qreal x = 245 + shift; x < 540; x += 40)
                s.line({x, rows[row]}, {x, rows[row + 1]});
        }
    });
    sheet.shape(circle({385, 213}, 20), [](Sheet& s) {
        s.line({360, 213}, {410, 213});
        s.line({385, 190}, {385, 236});
    });
}

void drawWindow(Sheet& sheet, const QRectF& frame) {
    sheet.shape(roundedRect(frame, 2), [frame](Sheet& s) {
        // The glass is inset by 4 on each side: a frame from 390 to 490 gives panes from 394 to
        // 486. The crossbars are taken from the glass, so they follow any frame size.
        const QRectF glass = frame.adjusted(4, 4, -4, -4);
        s.curve(roundedRect(glass, 1));
        s.line({glass.center().x(), glass.top()}, {glass.center().x(), glass.bottom()});
        s.line({glass.left(), glass.center().y()}, {glass.right(), glass.center().y()});
    });
    sheet.shape(roundedRect(QRectF(frame.left() - 8, frame.bottom(), frame.width() + 16, 10), 2));
}

void drawFence(Sheet& sheet) {
    sheet.shape(roundedRect(QRectF(536, 426, 280, 4), 0));
    sheet.shape(roundedRect(QRectF(536, 484, 280, 4), 0));
    // Posts are 16 wide and 26 apart, which leaves gaps of 10 where the rails show. The last post
    // starts at 806, outside the sheet.
    for (qreal x = 546; x < 810; x += 26)
        sheet.shape(polygon({{x, 505}, {x, 415}, {x + 8, 401}, {x + 16, 415}, {x + 16, 505}}));
}

void drawTree(Sheet& sheet) {
    sheet.shape(polygon({{118, 485}, {130, 330}, {160, 330}, {172, 485}}), [](Sheet& s) {
        s.curve(ellipse({150, 420}, 6, 12));
    });
    // Uniting the circles leaves one outline around the crown; six separate shapes would show arcs
    // inside it. The crown also hides the top of the trunk, so it has to follow it.
    sheet.shape(unite({circle({145, 282}, 60), circle({100, 312}, 42), circle({190, 312}, 42),
                       circle({145, 228}, 45), circle({108, 256}, 35), circle({182, 256}, 35)}));
    for (const QPointF apple : {QPointF(118, 292), QPointF(172, 270), QPointF(150, 332),
                                QPointF(96, 325), QPointF(198, 322), QPointF(140, 215)})
        sheet.shape(circle(apple, 8));
}

} // namespace

QImage drawHouse() {
    Sheet sheet(QSize(2400, 1800), 3.0, 3);

    drawSun(sheet, {85, 85});
    sheet.shape(cloud({555, 85}, 1.0));
    sheet.shape(cloud({720, 170}, 0.6));
    QPainterPath bird;
    bird.moveTo(300, 110);
    bird.quadTo(315, 95, 330, 110);
    bird.quadTo(345, 95, 360, 110);
    sheet.curve(bird);

    QPainterPath hills;
    hills.moveTo(-10, 420);
    hills.cubicTo(120, 330, 260, 340, 380, 420);
    // A second moveTo begins a separate hill in the same path. The ends at (380, 420) and (480,
    // 380) both fall behind the wall painted later, which hides the break.
    hills.moveTo(480, 380);
    hills.cubicTo(600, 320, 720, 330, 810, 380);
    sheet.curve(hills);
    QPainterPath ground;
    ground.moveTo(-10, 470);
    ground.cubicTo(250, 455, 550, 485, 810, 465);
    sheet.curve(ground);

    // The foot of the chimney reaches y 250, below the roof's slope there, so the roof must be
    // painted after it to cut it at the slant.
    sheet.shape(roundedRect(QRectF(440, 160, 35, 90), 0));
    sheet.shape(circle({462, 140}, 9));
    sheet.shape(circle({478, 117}, 12));
    sheet.shape(circle({500, 89}, 15));
    sheet.shape(roundedRect(QRectF(250, 290, 270, 210), 0));
    drawRoof(sheet);

    QPainterPath door;
    door.moveTo(290, 500);
    door.lineTo(290, 400);
    // The arc continues from (290, 400), the left end of its box, and sweeps clockwise over the
    // top at y 370 to (350, 400).
    door.arcTo(QRectF(290, 370, 60, 60), 180, -180);
    door.lineTo(350, 500);
    door.closeSubpath();
    sheet.shape(door, [](Sheet& s) {
        s.curve(roundedRect(QRectF(300, 410, 40, 35), 3));
        s.curve(roundedRect(QRectF(300, 455, 40, 35), 3));
    });
    sheet.shape(circle({343, 450}, 4));
    sheet.shape(roundedRect(QRectF(278, 500, 84, 12), 2));
    drawWindow(sheet, QRectF(390, 335, 100, 80));

    QPainterPath path;
    path.moveTo(288, 512);
    path.cubicTo(275, 550, 235, 580, 200, 610);
    path.moveTo(352, 512);
    path.cubicTo(375, 550, 415, 580, 450, 610);
    sheet.curve(path);
    sheet.shape(ellipse({320, 538}, 22, 9));
    sheet.shape(ellipse({325, 576}, 30, 11));

    drawTree(sheet);
    drawFence(sheet);
    for (const QPointF flower : {QPointF(50, 530), QPointF(120, 560), QPointF(560, 555),
                                 QPointF(650, 530), QPointF(740, 565)})
        drawFlower(sheet, flower);

    return sheet.finish();
}
