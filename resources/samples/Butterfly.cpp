/*
 * Draws a butterfly above a meadow with two clouds and two tulips. Coordinates are given for one
 * side of the butterfly, and the other side is its reflection at the vertical line x = axis.
 * drawButterfly works from the background to the front: sky and meadow, tulips, wings, and the
 * body last, where the wings meet.
 */
#include "Pictures.h"
#include "Shapes.h"
#include "Sheet.h"

using namespace shapes;

namespace {

// The middle of the 700 wide sheet; a point at x is reflected to 2 * axis - x.
constexpr qreal axis = 350;

QPainterPath upperWing() {
    QPainterPath wing;
    wing.moveTo(360, 300);
    wing.cubicTo(420, 130, 600, 70, 645, 165);
    wing.cubicTo(680, 240, 560, 335, 362, 352);
    wing.closeSubpath();
    return wing;
}

QPainterPath lowerWing() {
    QPainterPath wing;
    wing.moveTo(362, 345);
    wing.cubicTo(520, 335, 610, 420, 570, 505);
    wing.cubicTo(530, 580, 420, 530, 362, 410);
    wing.closeSubpath();
    return wing;
}

// Both wings of one side. The outlines are given for the right: side() reflects a whole path,
// while x() reflects one coordinate, which is enough for the centre of a circle. On the left 515
// becomes 700 - 515 = 185.
void drawWings(Sheet& sheet, bool left) {
    const auto side = [left](const QPainterPath& path) {
        return left ? mirrored(path, axis) : path;
    };
    const auto x = [left](qreal at) { return left ? 2 * axis - at : at; };

    sheet.shape(side(upperWing()), [&](Sheet& s) {
        s.curve(side(shrunk(upperWing(), {520, 220}, 0.78)));
        s.curve(circle({x(515), 215}, 38));
        s.curve(circle({x(515), 215}, 16));
        s.curve(circle({x(590), 185}, 12));
        s.curve(circle({x(440), 290}, 12));
    });
    sheet.shape(side(lowerWing()), [&](Sheet& s) {
        s.curve(side(shrunk(lowerWing(), {480, 435}, 0.74)));
        // A reflection also reverses the tilt, so the angle changes sign with the side.
        s.curve(ellipse({x(495), 450}, 30, 24, left ? -30 : 30));
        s.curve(circle({x(495), 450}, 10));
        s.curve(circle({x(425), 395}, 9));
    });
}

void drawBody(Sheet& sheet) {
    // The feeler is given for the left, unlike the wings, and reflected for the right; its knob
    // moves from 282 to 418.
    for (const bool left : {false, true}) {
        QPainterPath feeler;
        feeler.moveTo(342, 250);
        feeler.quadTo(325, 175, 282, 138);
        sheet.curve(left ? feeler : mirrored(feeler, axis));
        sheet.shape(circle({left ? 282.0 : 2 * axis - 282, 138}, 10));
    }
    sheet.shape(ellipse({axis, 400}, 18, 120), [](Sheet& s) {
        // Nine stripes, at y = 320, 344 and so on to 512.
        for (qreal y = 320; y < 520; y += 24)
            s.line({axis - 30, y}, {axis + 30, y});
    });
    sheet.shape(circle({axis, 262}, 26), [](Sheet& s) {
        s.fill(circle({axis - 9, 256}, 4));
        s.fill(circle({axis + 9, 256}, 4));
        QPainterPath smile;
        smile.moveTo(axis - 10, 270);
        smile.quadTo(axis, 280, axis + 10, 270);
        s.curve(smile);
    });
}

// Every point is an offset from bloom, the bottom of the cup where the stem begins, so one
// position moves the whole flower.
void drawTulip(Sheet& sheet, QPointF bloom) {
    sheet.line(bloom, bloom + QPointF(0, 150));
    sheet.shape(leaf(bloom + QPointF(0, 100), bloom + QPointF(-40, 45), 26));
    sheet.shape(leaf(bloom + QPointF(0, 115), bloom + QPointF(38, 70), 22));
    QPainterPath cup;
    cup.moveTo(bloom + QPointF(-30, -42));
    cup.lineTo(bloom + QPointF(-15, -24));
    cup.lineTo(bloom + QPointF(0, -45));
    cup.lineTo(bloom + QPointF(15, -24));
    cup.lineTo(bloom + QPointF(30, -42));
    cup.quadTo(bloom + QPointF(36, 12), bloom);
    // Ends at the point the cup started from, which closes the outline.
    cup.quadTo(bloom + QPointF(-36, 12), bloom + QPointF(-30, -42));
    sheet.shape(cup);
}

} // namespace

QImage drawButterfly() {
    Sheet sheet(QSize(700, 700), 1.0, 3);

    sheet.shape(cloud({110, 80}, 0.8));
    sheet.shape(cloud({590, 60}, 0.6));
    QPainterPath meadow;
    // Starts and ends 10 beyond the sheet's edges, so the line runs across its full width.
    meadow.moveTo(-10, 650);
    meadow.cubicTo(200, 620, 480, 680, 710, 640);
    sheet.curve(meadow);
    drawTulip(sheet, {80, 540});
    drawTulip(sheet, {625, 555});

    drawWings(sheet, false);
    drawWings(sheet, true);
    drawBody(sheet);
    return sheet.finish();
}
