/*
 * Draws a random colouring page that depends on its seed alone, and renders it as a sheet or as a
 * trimmed template. Paint starts a new generator from the seed on each call, so the constructor
 * can measure the ink on one rendering and Rendered can rely on that box in another. Paint and the
 * motifs share the generator, so one draw more or less changes what follows it on the page.
 * Painting goes from back to front: shapes filled with white hide what lies under them, and each
 * motif expects a white brush and leaves one behind.
 */
#include "ColoringPages.h"

#include <QPainterPath>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace {

// The printable part of the sheet, in millimetres: printers leave a margin.
const QRectF Printable(14, 14, SheetWidthMm - 28, SheetHeightMm - 28);

// The part of the line from a to b inside the box (Liang and Barsky's clipping).
std::optional<QLineF> CutToBox(QPointF a, QPointF b, const QRectF& box) {
    double enter = 0, leave = 1;
    const QPointF d = b - a;
    // The line is a + d * t with t from 0 to 1, and each row stands for one side of the box, which
    // allows the points with p * t <= q. From (0, 5) to (10, 5) in a box from 2 to 8 in x and 0 to
    // 10 in y, the left side gives -2 / -10 = 0.2 and the right side 8 / 10 = 0.8, which leaves
    // the piece from x = 2 to x = 8.
    const double limits[4][2] = {{-d.x(), a.x() - box.left()},
                                 {d.x(), box.right() - a.x()},
                                 {-d.y(), a.y() - box.top()},
                                 {d.y(), box.bottom() - a.y()}};
    for (const auto& [p, q] : limits) {
        // The line runs parallel to this side and never crosses it: it is either outside for its
        // whole length or not limited here, and the division below must be skipped.
        if (p == 0) {
            if (q < 0)
                return std::nullopt;
            continue;
        }
        const double t = q / p;
        // With a negative p the line comes in across this side, so the latest such crossing
        // counts; otherwise it goes out, and the earliest counts.
        if (p < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    // The line misses the box or only touches it at a point, as at a corner.
    if (enter >= leave)
        return std::nullopt;
    return QLineF(a + d * enter, a + d * leave);
}

// Draws one motif of the page into a box, with the painter's pen for outlines.
class Motifs {
public:
    Motifs(QPainter& painter, QRandomGenerator& random, double line)
        : p_(painter), random_(random), line_(line) {}

    double Between(double low, double high) {
        return low + (high - low) * random_.generateDouble();
    }
    void Pen(double width) { p_.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap)); }
    void Outline() { Pen(line_); }
    // About half an outline, but at least 0.3 mm: an outline of 0.5 gives 0.3 instead of 0.275,
    // one of 1.4 gives 0.77.
    void Detail() { Pen(std::max(0.3, line_ * 0.55)); }

    void Flower(const QRectF& box) {
        const QPointF c = box.center() - QPointF(0, box.height() * 0.15);
        const double r = std::min(box.width(), box.height()) * 0.32;
        Outline();
        // The stem goes first, since the filled petals and centre cover its upper end.
        p_.drawLine(c, QPointF(c.x(), box.bottom()));
        p_.drawEllipse(QRectF(c.x(), c.y() + r * 1.6, r * 0.9, r * 0.35));
        // From 5 to 8 petals, as bounded(4) gives 0 to 3.
        const int petals = 5 + int(random_.bounded(4));
        for (int i = 0; i < petals; ++i) {
            // Every petal is drawn pointing right from the origin and turned into place by the
            // painter; save and restore keep the turns from adding up. It reaches from 0.2 r to
            // 1.05 r, so the centre's circle of 0.35 r covers the inner ends.
            p_.save();
            p_.translate(c);
            p_.rotate(360.0 * i / petals);
            p_.drawEllipse(QRectF(r * 0.2, -r * 0.28, r * 0.85, r * 0.56));
            p_.restore();
        }
        p_.drawEllipse(c, r * 0.35, r * 0.35);
    }

    void House(const QRectF& box) {
        const QRectF body(box.left() + box.width() * 0.1, box.top() + box.height() * 0.42,
                          box.width() * 0.8, box.height() * 0.58);
        Outline();
        // The eaves stick out 3 mm past the walls. In the narrowest box Paint makes, 34 mm (170 mm
        // in three columns, times 0.6), the walls start 3.4 mm in, so the roof still stays inside.
        p_.drawPolygon(
            QPolygonF({QPointF(body.left() - 3, body.top()), QPointF(box.center().x(), box.top()),
                       QPointF(body.right() + 3, body.top())}));
        p_.drawRect(body);
        const QRectF door(body.center().x() - body.width() * 0.12,
                          body.bottom() - body.height() * 0.6, body.width() * 0.24,
                          body.height() * 0.6);
        p_.drawRect(door);
        // The knob is solid ink; the white brush must be back before the windows are drawn.
        p_.setBrush(Qt::black);
        p_.drawEllipse(QPointF(door.right() - 2.5, door.center().y()), 1.0, 1.0);
        p_.setBrush(Qt::white);
        Detail();
        // As shares of the body's width the windows take 0.08 to 0.30 and 0.70 to 0.92, clear of
        // the door's 0.38 to 0.62.
        for (const double x :
             {body.left() + body.width() * 0.08, body.right() - body.width() * 0.3}) {
            const QRectF window(x, body.top() + body.height() * 0.15, body.width() * 0.22,
                                body.height() * 0.25);
            p_.drawRect(window);
            p_.drawLine(QPointF(window.center().x(), window.top()),
                        QPointF(window.center().x(), window.bottom()));
            p_.drawLine(QPointF(window.left(), window.center().y()),
                        QPointF(window.right(), window.center().y()));
        }
    }

    void Fish(const QRectF& box) {
        const QRectF body(box.left() + box.width() * 0.25, box.top() + box.height() * 0.2,
                          box.width() * 0.72, box.height() * 0.6);
        Outline();
        // The tail's tip lies 4 mm inside the body's box, where the body's white fill then hides
        // the joint.
        p_.drawPolygon(
            QPolygonF({QPointF(body.left() + 4, body.center().y()), QPointF(box.left(), body.top()),
                       QPointF(box.left(), body.bottom())}));
        p_.drawEllipse(body);
        Detail();
        for (int i = 1; i <= 3; ++i) {
            const double x = body.left() + body.width() * (0.2 + 0.13 * i);
            // drawArc counts sixteenths of a degree, anticlockwise from three o'clock, so this is
            // the right-hand 140 degrees of an ellipse: a scale bulging toward the head.
            p_.drawArc(QRectF(x - body.height() * 0.3, body.top() + body.height() * 0.2,
                              body.height() * 0.3, body.height() * 0.6),
                       -70 * 16, 140 * 16);
        }
        const QPointF eye(body.right() - body.width() * 0.18, body.top() + body.height() * 0.38);
        Outline();
        p_.drawEllipse(eye, body.height() * 0.12, body.height() * 0.12);
        p_.setBrush(Qt::black);
        p_.drawEllipse(eye, body.height() * 0.05, body.height() * 0.05);
        p_.setBrush(Qt::white);
    }

    void Star(const QRectF& box) {
        const QPointF c = box.center();
        const double r = std::min(box.width(), box.height()) * 0.5;
        // A five-pointed star looks the same again after 72 degrees, so this range covers every
        // position.
        const double turn = Between(0, 72);
        // The smaller star comes second, or the white fill of the larger one would hide it.
        for (const double scale : {1.0, 0.5}) {
            QPolygonF star;
            for (int i = 0; i < 10; ++i) {
                // Ten corners 36 degrees apart, by turns a tip and a notch at 0.45 of the radius;
                // the -90 puts the first tip straight up when turn is 0.
                const double angle = (turn + 36.0 * i - 90) * M_PI / 180;
                const double radius = r * scale * (i % 2 ? 0.45 : 1);
                star << c + QPointF(std::cos(angle), std::sin(angle)) * radius;
            }
            scale == 1.0 ? Outline() : Detail();
            p_.drawPolygon(star);
        }
    }

    void Heart(const QRectF& box) {
        const double w = std::min(box.width(), box.height());
        const QPointF top(box.center().x(), box.center().y() - w * 0.25);
        // The outline starts at the dip between the lobes, runs down the left side to the point
        // 0.72 w below, and comes back up the right side with the same numbers mirrored.
        QPainterPath heart(top);
        heart.cubicTo(top + QPointF(0, -w * 0.2), top + QPointF(-w * 0.5, -w * 0.3),
                      top + QPointF(-w * 0.5, w * 0.05));
        heart.cubicTo(top + QPointF(-w * 0.5, w * 0.35), top + QPointF(0, w * 0.5),
                      top + QPointF(0, w * 0.72));
        heart.cubicTo(top + QPointF(0, w * 0.5), top + QPointF(w * 0.5, w * 0.35),
                      top + QPointF(w * 0.5, w * 0.05));
        heart.cubicTo(top + QPointF(w * 0.5, -w * 0.3), top + QPointF(0, -w * 0.2), top);
        Outline();
        p_.drawPath(heart);
        Detail();
        // The transform's last call acts first: the dip is moved to the origin, the path halved,
        // and the dip set 0.2 w below the old one. The inner point then lies at 0.2 + 0.36 = 0.56
        // w, above the outer one at 0.72 w.
        p_.drawPath(heart.translated(0, 0) * QTransform()
                                                 .translate(top.x(), top.y() + w * 0.2)
                                                 .scale(0.5, 0.5)
                                                 .translate(-top.x(), -top.y()));
    }

    void Balloon(const QRectF& box) {
        const QRectF body(box.left() + box.width() * 0.2, box.top(), box.width() * 0.6,
                          box.height() * 0.62);
        Detail();
        QPainterPath string(QPointF(body.center().x(), body.bottom()));
        string.cubicTo(body.center().x() - 6, body.bottom() + box.height() * 0.15,
                       body.center().x() + 6, body.bottom() + box.height() * 0.25,
                       body.center().x(), box.bottom());
        // A brush would fill the open curve as if its ends were joined.
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(string);
        p_.setBrush(Qt::white);
        Outline();
        p_.drawEllipse(body);
        // The quarter from twelve to nine o'clock: a highlight at the upper left.
        p_.drawArc(body.adjusted(body.width() * 0.2, body.height() * 0.15, -body.width() * 0.45,
                                 -body.height() * 0.5),
                   90 * 16, 90 * 16);
    }

    void Sun(const QRectF& box) {
        const QPointF c = box.center();
        const double r = std::min(box.width(), box.height()) * 0.3;
        Outline();
        const int rays = 8 + int(random_.bounded(5));
        for (int i = 0; i < rays; ++i) {
            const double angle = 2 * M_PI * i / rays;
            const QPointF d(std::cos(angle), std::sin(angle));
            // The rays end at 1.65 r, which is 0.495 of the box's shorter side, so they stop just
            // inside its edge.
            p_.drawLine(c + d * r * 1.25, c + d * r * 1.65);
        }
        p_.drawEllipse(c, r, r);
        p_.setBrush(Qt::black);
        p_.drawEllipse(c + QPointF(-r * 0.35, -r * 0.2), r * 0.1, r * 0.14);
        p_.drawEllipse(c + QPointF(r * 0.35, -r * 0.2), r * 0.1, r * 0.14);
        p_.setBrush(Qt::white);
        Detail();
        // The negative span runs clockwise from four o'clock to eight, along the bottom of the
        // ellipse, so the mouth smiles.
        p_.drawArc(QRectF(c.x() - r * 0.5, c.y() - r * 0.3, r, r * 0.8), -30 * 16, -120 * 16);
    }

    // Two rails and rungs close together: the channels between rungs are areas of their own.
    void Ladder(const QRectF& box) {
        const double gap = Between(1.5, 5);
        const double left = box.center().x() - box.width() * 0.18,
                     right = box.center().x() + box.width() * 0.18;
        Detail();
        // Stops half a gap short of the bottom, so the last channel is never a mere sliver. The
        // rails come after the rungs and cover their ends.
        for (double y = box.top() + gap; y < box.bottom() - gap / 2; y += gap)
            p_.drawLine(QPointF(left, y), QPointF(right, y));
        Outline();
        p_.drawLine(QPointF(left, box.top()), QPointF(left, box.bottom()));
        p_.drawLine(QPointF(right, box.top()), QPointF(right, box.bottom()));
    }

    // A ship's railing: two rails a millimetre or two apart, posts below.
    void Railing(const QRectF& box) {
        const double gap = Between(1.0, 2.2);
        const double y = box.top() + box.height() * 0.3;
        Detail();
        p_.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
        p_.drawLine(QPointF(box.left(), y + gap), QPointF(box.right(), y + gap));
        const int posts = 4 + int(random_.bounded(5));
        // Both ends get a post, so there is one more than the count says: 5 to 9 lines.
        for (int i = 0; i <= posts; ++i) {
            const double x = box.left() + box.width() * i / posts;
            p_.drawLine(QPointF(x, y + gap), QPointF(x, box.bottom()));
        }
        Outline();
        p_.drawLine(QPointF(box.left(), box.bottom()), QPointF(box.right(), box.bottom()));
    }

    // Parallel hatching one to two millimetres apart inside a box; each line cut to the box itself,
    // since not every SVG renderer clips.
    void Hatching(const QRectF& box) {
        const QRectF inner = box.adjusted(box.width() * 0.1, box.height() * 0.1, -box.width() * 0.1,
                                          -box.height() * 0.1);
        const double spacing = Between(1.2, 2.2);
        const double angle = std::array<double, 4>{0, 30, 45, 90}[random_.bounded(4)] * M_PI / 180;
        const QPointF along(std::cos(angle), std::sin(angle)), across(-along.y(), along.x());
        // Half the diagonal: at any of the angles, lines this long each way and offsets this far
        // out cover the whole box. Those that miss it are dropped by CutToBox.
        const double reach = std::hypot(inner.width(), inner.height()) / 2;
        Pen(std::max(0.3, line_ * 0.4));
        for (double offset = -reach; offset <= reach; offset += spacing) {
            const QPointF middle = inner.center() + across * offset;
            if (const std::optional<QLineF> cut =
                    CutToBox(middle - along * reach, middle + along * reach, inner))
                p_.drawLine(*cut);
        }
        Outline();
        // The frame is drawn over the hatching, and a white fill would wipe the lines out.
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(inner);
        p_.setBrush(Qt::white);
    }

    void Rings(const QRectF& box) {
        const QPointF c = box.center();
        const double r = std::min(box.width(), box.height()) * 0.5;
        const double step = Between(2.5, 5);
        Outline();
        // From the outside in, as each filled circle would hide a smaller one drawn before it.
        // With r = 17 and a step of 5 the radii are 17, 12 and 7, and 2 is left out; only the
        // first gets the full outline.
        for (double radius = r; radius > step; radius -= step) {
            p_.drawEllipse(c, radius, radius);
            Detail();
        }
    }

    void Tree(const QRectF& box) {
        const double w = box.width();
        Outline();
        p_.drawRect(QRectF(box.center().x() - w * 0.08, box.top() + box.height() * 0.5, w * 0.16,
                           box.height() * 0.5));
        for (int i = 0; i < 5; ++i) {
            // From 0.9 to 2.1 times pi in steps of 0.3: with y pointing down, the crown's clumps
            // go from the left over the top, at 1.5 pi, to the right. The ellipse after the loop
            // fills the middle and hides the outlines under it.
            const double angle = M_PI * (0.9 + 1.2 * i / 4);
            const QPointF c = QPointF(box.center().x(), box.top() + box.height() * 0.32) +
                              QPointF(std::cos(angle), std::sin(angle) * 0.6) * w * 0.22;
            p_.drawEllipse(c, w * 0.2, w * 0.17);
        }
        p_.drawEllipse(QPointF(box.center().x(), box.top() + box.height() * 0.3), w * 0.22,
                       w * 0.17);
    }

    // A black hat: ink a child does not colour.
    void BlackHat(const QRectF& box) {
        Outline();
        p_.setBrush(Qt::black);
        p_.drawRect(QRectF(box.center().x() - box.width() * 0.2, box.top() + box.height() * 0.2,
                           box.width() * 0.4, box.height() * 0.5));
        p_.drawEllipse(QRectF(box.left() + box.width() * 0.1, box.top() + box.height() * 0.62,
                              box.width() * 0.8, box.height() * 0.16));
        p_.setBrush(Qt::white);
        // A white spot that lies wholly inside the ink, so it is an area of its own with black all
        // round.
        p_.drawEllipse(QPointF(box.center().x(), box.top() + box.height() * 0.6), box.width() * 0.1,
                       box.height() * 0.05);
    }

private:
    // The painter and the generator are borrowed and must outlive this object; the generator is
    // Paint's own, so layout and motifs draw from one sequence.
    QPainter& p_;
    QRandomGenerator& random_;
    // The width of an outline in millimetres, from which the thinner pens are derived.
    double line_;
};

} // namespace

// Renders the page once to find the box of its ink. Paint reads only seed_, so it can run before
// drawing_ is set.
ColoringPage::ColoringPage(quint32 seed) : seed_(seed) {
    // The drawing's box as a template finds it: where the page drawn finely is darker than half.
    constexpr double PixelsPerMm = 5;
    const QImage sheet = Sheet(int(SheetWidthMm * PixelsPerMm));
    // Starts empty; uniting an empty rectangle with the first dark pixel gives just that pixel.
    QRect ink;
    for (int y = 0; y < sheet.height(); ++y) {
        const uchar* line = sheet.constScanLine(y);
        for (int x = 0; x < sheet.width(); ++x)
            if (line[x] < 128)
                ink |= QRect(x, y, 1, 1);
    }
    // Pixels in a millimetre of the sheet as made: 1050 / 210 = 5, so ink that starts at pixel 100
    // starts at 20 mm.
    const double mm = double(sheet.width()) / SheetWidthMm;
    drawing_ = QRectF(ink.left() / mm, ink.top() / mm, ink.width() / mm, ink.height() / mm);
}

void ColoringPage::Paint(QPainter& painter) const {
    QRandomGenerator random(seed_);
    // Outlines are 0.5 to 1.4 mm wide, the same for the whole page.
    const double line = 0.5 + random.generateDouble() * 0.9;
    Motifs motifs(painter, random, line);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);

    QRectF area = Printable;
    if (random.bounded(10) < 6) {
        motifs.Pen(line * motifs.Between(1, 2));
        const double corner = motifs.Between(0, 12);
        painter.drawRoundedRect(area, corner, corner);
        // Keeps the motifs off the frame, whose pen is at most 2.8 mm wide.
        area.adjust(6, 6, -6, -6);
    }
    // Half of the pages get a ground line, drawn before the motifs so that their fills cover it.
    if (random.bounded(2) == 0) {
        motifs.Outline();
        const double y = area.bottom() - area.height() * motifs.Between(0.12, 0.25);
        QPainterPath ground(QPointF(area.left(), y));
        ground.cubicTo(area.left() + area.width() * 0.3, y - 15, area.left() + area.width() * 0.6,
                       y + 15, area.right(), y - 5);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(ground);
        painter.setBrush(Qt::white);
    }

    // A seed picks a motif by its position in this list, so adding or reordering kinds changes the
    // pages of existing seeds.
    const std::vector<std::function<void(const QRectF&)>> kinds = {
        [&](const QRectF& b) { motifs.Flower(b); },  [&](const QRectF& b) { motifs.House(b); },
        [&](const QRectF& b) { motifs.Fish(b); },    [&](const QRectF& b) { motifs.Star(b); },
        [&](const QRectF& b) { motifs.Heart(b); },   [&](const QRectF& b) { motifs.Balloon(b); },
        [&](const QRectF& b) { motifs.Sun(b); },     [&](const QRectF& b) { motifs.Ladder(b); },
        [&](const QRectF& b) { motifs.Railing(b); }, [&](const QRectF& b) { motifs.Hatching(b); },
        [&](const QRectF& b) { motifs.Rings(b); },   [&](const QRectF& b) { motifs.Tree(b); },
        [&](const QRectF& b) { motifs.BlackHat(b); }};
    // Two or three columns by three or four rows give 6 to 12 cells, of which about one in eight
    // stays empty.
    const int columns = 2 + int(random.bounded(2)), rows = 3 + int(random.bounded(2));
    const QSizeF cell(area.width() / columns, area.height() / rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            if (random.bounded(8) == 0)
                continue;
            const double share = motifs.Between(0.6, 0.92);
            const QSizeF size = cell * share;
            // The room left over in the cell is split at random on both axes, so a box never
            // leaves its cell: a cell 91 mm wide with a share of 0.6 holds a box of 54.6 mm and
            // leaves 36.4 mm to shift it by.
            const QPointF corner(area.left() + column * cell.width() +
                                     (cell.width() - size.width()) * random.generateDouble(),
                                 area.top() + row * cell.height() +
                                     (cell.height() - size.height()) * random.generateDouble());
            kinds[random.bounded(quint32(kinds.size()))](QRectF(corner, size));
        }
    painter.restore();
}

QImage ColoringPage::Sheet(int widthPixels) const {
    const double scale = widthPixels / SheetWidthMm;
    // The height follows from the same scale: 1050 pixels wide means 5 to the millimetre and 1485
    // high. The constructor's scan relies on one byte a pixel.
    QImage sheet(widthPixels, int(std::lround(SheetHeightMm * scale)), QImage::Format_Grayscale8);
    sheet.fill(255);
    QPainter painter(&sheet);
    painter.scale(scale, scale);
    Paint(painter);
    // The painter must let go of the image before it is handed out.
    painter.end();
    return sheet;
}

QImage ColoringPage::Rendered(QSize templateSize, int border) const {
    // Both sides of the template must exceed twice the border, or there is no room to draw into.
    const QRectF content(border, border, templateSize.width() - 2 * border,
                         templateSize.height() - 2 * border);
    QImage grey(templateSize, QImage::Format_Grayscale8);
    grey.fill(255);
    QPainter painter(&grey);
    // The last of these calls acts first on a point. With ink from 20 to 190 mm, a template 700
    // wide and a border of 10, the scale is 680 / 170 = 4, so 20 mm lands on pixel 10 and 190 mm
    // on 690. Width and height scale separately, so the drawing fills the place even where the
    // proportions differ a little.
    painter.translate(content.topLeft());
    painter.scale(content.width() / drawing_.width(), content.height() / drawing_.height());
    painter.translate(-drawing_.topLeft());
    Paint(painter);
    painter.end();
    QImage rendered(templateSize, QImage::Format_RGB888);
    // Splits the antialiased greys at the same 128 as the constructor. The new image has no
    // defined content until this loop has set every pixel.
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            rendered.setPixel(x, y,
                              grey.constScanLine(y)[x] < 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return rendered;
}
