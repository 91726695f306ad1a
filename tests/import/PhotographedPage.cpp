/*
 * Makes test photographs of printed pages by computing the light that each pixel sends back. The
 * simpler kind turns and blurs one fixed outline page, then lays uneven light, a soft shadow and
 * noise over it. The other starts from the frame: it places the four corners of a sheet, inverts
 * the perspective that leads there, and for each frame pixel mixes sheet and desk before light,
 * shadow and noise are applied. Randomness comes from seeded generators, so the number and order
 * of the draws are part of the result.
 */
#include "PhotographedPage.h"

#include "ColoringPages.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Width = 1600, Height = 1200;

QImage OutlinePage() {
    QImage page(Width, Height, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 6));
    painter.drawRect(100, 100, 1400, 1000);
    // A heart, a sun with rays, a house and a row of cells: many areas of every size.
    QPainterPath heart(QPointF(400, 420));
    heart.cubicTo(400, 330, 250, 300, 250, 420);
    heart.cubicTo(250, 520, 400, 580, 400, 650);
    heart.cubicTo(400, 580, 550, 520, 550, 420);
    heart.cubicTo(550, 300, 400, 330, 400, 420);
    painter.drawPath(heart);
    painter.drawEllipse(QPointF(1150, 350), 130, 130);
    // Eight rays, 45 degrees apart, from 160 to 230 pixels off the centre. The circle's radius is
    // 130, so the rays stay clear of it and the white around the sun is not cut up.
    for (int ray = 0; ray < 8; ++ray) {
        const double angle = ray * M_PI / 4;
        painter.drawLine(QPointF(1150 + 160 * std::cos(angle), 350 + 160 * std::sin(angle)),
                         QPointF(1150 + 230 * std::cos(angle), 350 + 230 * std::sin(angle)));
    }
    painter.drawRect(700, 650, 400, 300);
    painter.drawPolyline(QPolygonF({QPointF(660, 650), QPointF(900, 480), QPointF(1140, 650)}));
    painter.drawRect(800, 760, 80, 80);
    // The door ends at 760 + 190 = 950, on the bottom line of the house at 650 + 300, so the two
    // share that line.
    painter.drawRect(940, 760, 80, 190);
    // Cells 60 wide start every 70 pixels, which leaves 10 between their edges and, with a pen 6
    // wide, only 4 pixels of white.
    for (int cell = 0; cell < 6; ++cell)
        painter.drawRect(180 + cell * 70, 880, 60, 140);
    painter.end();
    return page;
}

} // namespace

void WriteOutlinePage(const QString& path) {
    // On a failed save QVERIFY marks the test as failed and returns from this function only; the
    // caller runs on.
    QVERIFY(OutlinePage().save(path, "png"));
}

void WritePhotographedPage(const QString& path) {
    // Turned and softened as a lens and a hand leave it; white where the turn uncovers.
    QImage turned(Width, Height, QImage::Format_RGB32);
    turned.fill(Qt::white);
    QPainter painter(&turned);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Moves the page's middle to the origin, turns it there and moves it back. Without the two
    // moves the page would turn about its top left corner.
    painter.translate(Width / 2.0, Height / 2.0);
    painter.rotate(1.5);
    painter.translate(-Width / 2.0, -Height / 2.0);
    painter.drawImage(0, 0, OutlinePage());
    painter.end();
    const QImage blurred =
        turned.scaled(Width / 3, Height / 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .scaled(Width, Height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage photo(Width, Height, QImage::Format_RGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const double light = 0.95 - 0.6 * x / (Width - 1);
            // A hand's soft shadow over the lower left.
            const double dx = (x - 350.0) / 420, dy = (y - 1000.0) / 380;
            // The shadow takes 30 percent at its middle and fades outwards: where dx * dx + dy *
            // dy is 1, the factor is already about 0.89.
            const double shadow = 1 - 0.3 * std::exp(-(dx * dx + dy * dy));
            const double ink = 1 - qGray(blurred.pixel(x, y)) / 255.0;
            // No ink gives 0.92 and full ink 0.12. Before shadow and noise, paper goes from 223 at
            // the left edge to 82 at the right, while ink at the left is 29.
            const double reflectance = 0.92 - (0.92 - 0.12) * ink;
            const double noise = (random.generateDouble() - 0.5) * 12;
            const int grey =
                std::clamp(int(std::lround(255 * reflectance * light * shadow + noise)), 0, 255);
            photo.setPixel(x, y, qRgb(grey, grey, grey));
        }
    QVERIFY(photo.save(path, "jpg", 70));
}

namespace {

// A smooth random value in [0, 1) at any point: values at whole points, blended between them.
class ValueNoise {
public:
    explicit ValueNoise(quint32 seed) : seed_(seed) {}
    // Finds the whole-number cell around the point and blends its four corner values, first along
    // x, then along y. It keeps no state, so a point has the same value whenever it is asked for.
    double At(double x, double y) const {
        const double fx = std::floor(x), fy = std::floor(y);
        const double tx = Smooth(x - fx), ty = Smooth(y - fy);
        const int ix = int(fx), iy = int(fy);
        const double top = Mix(Corner(ix, iy), Corner(ix + 1, iy), tx);
        const double bottom = Mix(Corner(ix, iy + 1), Corner(ix + 1, iy + 1), tx);
        return Mix(top, bottom, ty);
    }

private:
    // Flat at both 0 and 1, so neighbouring cells join without a visible crease.
    static double Smooth(double t) { return t * t * (3 - 2 * t); }
    static double Mix(double a, double b, double t) { return a + (b - a) * t; }
    double Corner(int x, int y) const {
        // Mixes seed and coordinates into one number. The arithmetic is unsigned, so overflow
        // wraps and negative coordinates convert in a defined way.
        quint32 h = seed_ ^ (quint32(x) * 0x9E3779B1u) ^ (quint32(y) * 0x85EBCA77u);
        h ^= h >> 15;
        h *= 0x2C1B3C6Du;
        h ^= h >> 12;
        h *= 0x297A2D39u;
        h ^= h >> 15;
        // Keeps the low 24 bits and divides by 2 to the 24th, so the result stays below 1.
        return double(h & 0xFFFFFF) / double(0x1000000);
    }
    quint32 seed_;
};

struct Rgb {
    double R, G, B;
};

// The sensor's noise: a quick stream of values in [0, 1) (xorshift).
class SensorGrain {
public:
    // The added 1 keeps seed 0 from starting at state 0, which a xorshift never leaves.
    explicit SensorGrain(quint32 seed) : state_(seed * 2654435761u + 1) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return double(state_) / 4294967296.0;
    }

private:
    quint32 state_;
};

// The desk's reflectance at a frame point: planks of wood with their grain, or a plain surface
// with a little texture.
class DeskSurface {
public:
    // The planks lean by at most 0.15 radians either way, and each is 0.18 of the frame's width
    // across: 540 pixels in a frame 3000 wide.
    DeskSurface(TablePhoto::Desk desk, quint32 seed, QSize frame)
        : desk_(desk), noise_(seed), angle_(0.3 * (ValueNoise(seed + 1).At(0.5, 0.5) - 0.5)),
          plank_(frame.width() * 0.18) {}

    Rgb At(double x, double y) const {
        if (desk_ != TablePhoto::Desk::Wood) {
            // The white desk varies from 0.855 to 0.945, around the 0.9 that PhotographOnTable
            // gives blank paper, so brightness alone hardly tells the two apart.
            const double base = desk_ == TablePhoto::Desk::Grey ? 0.35 : 0.9;
            const double grain = base * (0.95 + 0.1 * noise_.At(x / 40, y / 40));
            return {grain, grain, grain * 0.98};
        }
        // Along the planks and across them.
        const double along = x * std::cos(angle_) + y * std::sin(angle_);
        const double across = -x * std::sin(angle_) + y * std::cos(angle_);
        const double plank = std::floor(across / plank_);
        // The noise is read at one point per plank number, so a whole plank has one tone, between
        // 0.8 and 1.15.
        const double tone = 0.8 + 0.35 * noise_.At(plank * 7.3, 3.1);
        const double wave = across + 25 * noise_.At(along / 300, plank * 5 + across / 900);
        const double grain = 0.85 + 0.15 * std::sin(wave / 9) * std::sin(wave / 23 + plank);
        // Measures from the plank's middle: the last 3 pixels on either side are halved in
        // brightness, so two neighbours form a dark seam 6 pixels wide.
        const double seam = std::abs(across - (plank + 0.5) * plank_) > plank_ / 2 - 3 ? 0.5 : 1;
        const double shade = tone * grain * seam;
        return {0.62 * shade, 0.42 * shade, 0.24 * shade};
    }

private:
    TablePhoto::Desk desk_;
    ValueNoise noise_;
    double angle_;
    double plank_;
};

// A signed distance of point p from the line through a and b: positive on its left.
double LeftOf(QPointF a, QPointF b, QPointF p) {
    const QPointF d = b - a;
    return (d.x() * (p.y() - a.y()) - d.y() * (p.x() - a.x())) / std::hypot(d.x(), d.y());
}

double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// The grey of the sheet at a point of its own pixels, blended between its four nearest pixels.
double SheetAt(const QImage& sheet, double x, double y) {
    // Points outside the sheet take the value of its nearest edge pixel: at x = -0.5, x0 and tx
    // are both 0. The rows are read as one byte per pixel, so the sheet must be 8-bit grey.
    const int x0 = std::clamp(int(std::floor(x)), 0, sheet.width() - 1);
    const int y0 = std::clamp(int(std::floor(y)), 0, sheet.height() - 1);
    const int x1 = std::min(x0 + 1, sheet.width() - 1), y1 = std::min(y0 + 1, sheet.height() - 1);
    const double tx = Clamp01(x - x0), ty = Clamp01(y - y0);
    const uchar* a = sheet.constScanLine(y0);
    const uchar* b = sheet.constScanLine(y1);
    return (a[x0] * (1 - tx) + a[x1] * tx) * (1 - ty) + (b[x0] * (1 - tx) + b[x1] * tx) * ty;
}

} // namespace

PhotoOnTable PhotographOnTable(const QImage& sheet, const TablePhoto& how) {
    // The placing, the lamp and the shadow all draw from this one stream; a draw added or moved
    // changes those after it.
    QRandomGenerator random(how.Seed);
    const auto between = [&](double low, double high) {
        return low + (high - low) * random.generateDouble();
    };
    const double frameW = how.Frame.width(), frameH = how.Frame.height();
    const double aspect = double(sheet.height()) / sheet.width();

    // The sheet's place: its share of the frame, somewhere near the middle, each corner moved.
    // A share of 1 or more fills the frame, the sheet's edges a little beyond it.
    const bool fills = how.SheetShare >= 1;
    // From width * height = share * frame area and height = width * aspect. A share of 0.65 in a
    // 3000 x 4000 frame with aspect 1.4 gives a width of about 2360 and a height of about 3305.
    // The next step caps it at 0.94 of the frame either way.
    double width = std::sqrt(how.SheetShare * frameW * frameH / aspect);
    width = fills ? std::max(frameW, frameH / aspect) * 1.04
                  : std::min({width, frameW * 0.94, frameH * 0.94 / aspect});
    const double height = width * aspect;
    // Somewhere near the middle; a sheet filling the frame always covers it.
    const double slackX = fills ? (width - frameW) * 0.8 : frameW * 0.96 - width;
    // At most a quarter of the slack is used in either direction. A filling sheet 4368 high in a
    // frame of 4000 moves by up to 74 pixels, less than its overhang of 184, before its corners
    // shift.
    const double slackY = fills ? (height - frameH) * 0.8 : frameH * 0.96 - height;
    const QPointF centre(frameW / 2 + between(-0.5, 0.5) * slackX / 2,
                         frameH / 2 + between(-0.5, 0.5) * slackY / 2);
    PhotoOnTable photo;
    const QPointF half(width / 2, height / 2);
    const std::array<QPointF, 4> upright = {centre - half, centre + QPointF(half.x(), -half.y()),
                                            centre + half, centre + QPointF(-half.x(), half.y())};
    // Each corner moves on its own, which is what gives the sheet its perspective. Unless the
    // sheet fills the frame, the corners are held at least 1 percent inside it.
    for (int i = 0; i < 4; ++i) {
        const QPointF shift(between(-1, 1) * how.CornerShift * frameW,
                            between(-1, 1) * how.CornerShift * frameH);
        const QPointF corner = upright[std::size_t(i)] + shift;
        photo.Corners[std::size_t(i)] =
            fills ? corner
                  : QPointF(std::clamp(corner.x(), frameW * 0.01, frameW * 0.99),
                            std::clamp(corner.y(), frameH * 0.01, frameH * 0.99));
    }
    QTransform toFrame;
    QTransform::quadToQuad(
        QPolygonF({QPointF(0, 0), QPointF(sheet.width(), 0), QPointF(sheet.width(), sheet.height()),
                   QPointF(0, sheet.height())}),
        QPolygonF({photo.Corners[0], photo.Corners[1], photo.Corners[2], photo.Corners[3]}),
        toFrame);
    // The loop below runs over frame pixels and asks where on the sheet each one comes from, so
    // the inverse is needed; going forwards could leave gaps.
    const QTransform toSheet = toFrame.inverted();

    // The light: its colour, a lamp to one side, the vignette, and a hard shadow over a corner.
    const double warm = std::max(0.0, how.Warmth), cool = std::max(0.0, -how.Warmth);
    // At most one of warm and cool is above 0. A warmth of 0.3 leaves red at 1, green at 0.88 and
    // blue at 0.7.
    const Rgb cast{1 - cool, 1 - warm / 2.5 - cool / 2.5, 1 - warm};
    const double lampAngle = between(0, 2 * M_PI), lamp = between(0, 0.2);
    const int shaded = int(random.bounded(4));
    const QPointF corner = photo.Corners[std::size_t(shaded)];
    const QPointF next = photo.Corners[std::size_t((shaded + 1) % 4)];
    const QPointF previous = photo.Corners[std::size_t((shaded + 3) % 4)];
    const QPointF cutA = corner + (next - corner) * between(0.12, 0.35);
    const QPointF cutB = corner + (previous - corner) * between(0.12, 0.35);
    // The shadow lies beyond the cut from cutA to cutB, on the corner's side, in a band as wide as
    // a phone held over it.
    const QPointF middle = (cutA + cutB) / 2;
    const double cutLength = std::hypot(cutB.x() - cutA.x(), cutB.y() - cutA.y());
    const QPointF along = (cutB - cutA) / cutLength;
    const double bandHalf = cutLength * between(0.6, 0.9);
    // The sign is measured at the corner itself, so the corner's side counts as positive whichever
    // way the cut runs.
    const double cornerSide = LeftOf(cutA, cutB, corner) > 0 ? 1 : -1;
    const Rgb shadowTint{0.94, 1.0, 1.08};
    const double exposure = between(0.98, 1.08);
    const double radius = std::hypot(frameW, frameH) / 2;
    const double lampX = std::cos(lampAngle), lampY = std::sin(lampAngle);

    const DeskSurface desk(how.Surface, how.Seed * 7 + 3, how.Frame);
    // The sheet's edges as lines, positive inside.
    struct Edge {
        double A, B, C;
    };
    std::array<Edge, 4> edges;
    for (std::size_t i = 0; i < 4; ++i) {
        const QPointF a = photo.Corners[i], b = photo.Corners[(i + 1) % 4];
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        // A unit normal, so that A * x + B * y - C is a distance in pixels. Inside comes out
        // positive because the corners run top left, top right, bottom right, bottom left with y
        // growing downwards: the top edge of an upright sheet gives A = 0 and B = 1.
        edges[i] = {-(b.y() - a.y()) / length, (b.x() - a.x()) / length, 0};
        edges[i].C = edges[i].A * a.x() + edges[i].B * a.y();
    }
    SensorGrain grain(how.Seed);
    QImage frame(how.Frame, QImage::Format_RGB32);
    for (int y = 0; y < how.Frame.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
        for (int x = 0; x < how.Frame.width(); ++x) {
            const QPointF p(x + 0.5, y + 0.5);
            // How much of the pixel the sheet covers, from its distance to the four edges.
            double inside = 1e9;
            for (const Edge& edge : edges)
                inside = std::min(inside, edge.A * p.x() + edge.B * p.y() - edge.C);
            // An edge through the pixel's middle gives 0.5, and half a pixel further in gives 1,
            // so the sheet's border blends into the desk instead of forming steps.
            const double cover = Clamp01(inside + 0.5);
            Rgb surface{0, 0, 0};
            if (cover < 1)
                surface = desk.At(x, y);
            if (cover > 0) {
                const QPointF s = toSheet.map(p);
                // SheetAt counts from pixel middles, while the mapped point counts from the
                // sheet's corner; the half pixel taken off brings the two together.
                const double grey = SheetAt(sheet, s.x() - 0.5, s.y() - 0.5) / 255;
                const double paper = 0.07 + (0.9 - 0.07) * grey;
                surface = {surface.R * (1 - cover) + paper * cover,
                           surface.G * (1 - cover) + paper * cover,
                           surface.B * (1 - cover) + paper * cover};
            }
            const double fromX = p.x() - frameW / 2, fromY = p.y() - frameH / 2;
            // This is 1 in the frame's corners, where the light is therefore cut by the whole
            // Vignette, and 0 in the middle.
            const double r2 = (fromX * fromX + fromY * fromY) / (radius * radius);
            const double toLamp = (fromX * lampX + fromY * lampY) / radius;
            double light = exposure * (1 - how.Vignette * r2) * (1 - lamp * (0.5 + toLamp / 2));
            // The shadow's edges are hard: a pixel and a half of half shadow.
            const double beyondCut = cornerSide * LeftOf(cutA, cutB, p);
            const double fromMiddle = std::abs(QPointF::dotProduct(p - middle, along));
            const double shade =
                Clamp01(0.5 + beyondCut / 1.5) * Clamp01(0.5 + (bandHalf - fromMiddle) / 1.5);
            // Full shade leaves the share Shadow of the light, no shade leaves all of it.
            const double dark = 1 - (1 - how.Shadow) * shade;
            // With Shadow at 1 there is no shadow, so its bluish tint has to go as well, or the
            // band would still show.
            const double tinted = how.Shadow < 1 ? shade : 0;
            Rgb tint{1 + (shadowTint.R - 1) * tinted, 1, 1 + (shadowTint.B - 1) * tinted};
            const auto channel = [&](double reflect, double cast, double tinted) {
                // Two draws less 1 lie between -1 and 1 and gather near 0, so the noise stays
                // within 6 grey levels and is mostly small. Each channel draws its own, which
                // makes it coloured.
                const double noise = (grain.Next() + grain.Next() - 1) * 6;
                return std::clamp(
                    int(std::lround(255 * reflect * cast * tinted * light * dark + noise)), 0, 255);
            };
            line[x] = qRgb(channel(surface.R, cast.R, tint.R), channel(surface.G, cast.G, 1),
                           channel(surface.B, cast.B, tint.B));
        }
    }
    photo.Frame = frame;
    return photo;
}

void WriteTablePhoto(const QString& path, const TablePhoto& how) {
    // The width the sheet will have in the photograph, by the same area formula as in
    // PhotographOnTable, so the page is drawn at about the size it is shown. The share is capped
    // at 1 here.
    const double sheetPixels = std::sqrt(std::min(1.0, how.SheetShare) * how.Frame.width() *
                                         how.Frame.height() * SheetWidthMm / SheetHeightMm);
    const PhotoOnTable photo =
        PhotographOnTable(ColoringPage(how.Seed).Sheet(int(sheetPixels)), how);
    QVERIFY(photo.Frame.save(path, "jpg", 80));
}
