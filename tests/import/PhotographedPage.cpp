#include "PhotographedPage.h"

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
    for (int ray = 0; ray < 8; ++ray) {
        const double angle = ray * M_PI / 4;
        painter.drawLine(QPointF(1150 + 160 * std::cos(angle), 350 + 160 * std::sin(angle)),
                         QPointF(1150 + 230 * std::cos(angle), 350 + 230 * std::sin(angle)));
    }
    painter.drawRect(700, 650, 400, 300);
    painter.drawPolyline(QPolygonF({QPointF(660, 650), QPointF(900, 480), QPointF(1140, 650)}));
    painter.drawRect(800, 760, 80, 80);
    painter.drawRect(940, 760, 80, 190);
    for (int cell = 0; cell < 6; ++cell)
        painter.drawRect(180 + cell * 70, 880, 60, 140);
    painter.end();
    return page;
}

} // namespace

void WriteOutlinePage(const QString& path) {
    QVERIFY(OutlinePage().save(path, "png"));
}

void WritePhotographedPage(const QString& path) {
    // Turned and softened as a lens and a hand leave it; white where the turn uncovers.
    QImage turned(Width, Height, QImage::Format_RGB32);
    turned.fill(Qt::white);
    QPainter painter(&turned);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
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
            const double shadow = 1 - 0.3 * std::exp(-(dx * dx + dy * dy));
            const double ink = 1 - qGray(blurred.pixel(x, y)) / 255.0;
            const double reflectance = 0.92 - (0.92 - 0.12) * ink;
            const double noise = (random.generateDouble() - 0.5) * 12;
            const int grey =
                std::clamp(int(std::lround(255 * reflectance * light * shadow + noise)), 0, 255);
            photo.setPixel(x, y, qRgb(grey, grey, grey));
        }
    QVERIFY(photo.save(path, "jpg", 70));
}
