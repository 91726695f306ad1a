#include "window/Magnifier.h"

#include "model/DeveloperForms.h"
#include "model/MagnifierGeometry.h"
#include "window/ColorConversion.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <algorithm>

namespace {

// Pixels beyond the screen's edge.
constexpr QRgb OffScreen = 0xFF404040;
constexpr int RefreshMilliseconds = 100;

QScreen* ScreenAt(QPoint point) {
    QScreen* screen = QGuiApplication::screenAt(point);
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

Magnifier::Magnifier(QWidget* window)
    : QWidget(window, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("Magnifier"));
    //: The small window that shows the pixels around the pointer enlarged while picking.
    setAccessibleName(tr("Magnifier"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(MagnifierSize());
    refresh_.setInterval(RefreshMilliseconds);
    connect(&refresh_, &QTimer::timeout, this, [this] {
        if (Grab())
            update();
    });
}

// Read before the move, unless the magnifier where it stands covers part of the new square: then
// it moves away first, and what it uncovered is read once it has been drawn again.
void Magnifier::ShowAround(QPoint pointer) {
    pointer_ = pointer;
    const QPoint position = MagnifierPosition(pointer, ScreenAt(pointer)->geometry());
    const bool covers = isVisible() && geometry().intersects(MagnifiedSquare(pointer));
    if (covers)
        move(position);
    Grab();
    move(position);
    if (!isVisible())
        show();
    refresh_.start();
    update();
}

bool Magnifier::Grab() {
    const QRect square = MagnifiedSquare(pointer_);
    QScreen* screen = ScreenAt(pointer_);
    const QRect shown = square & screen->geometry();
    QImage pixels(MagnifiedPixels, MagnifiedPixels, QImage::Format_RGB32);
    pixels.fill(OffScreen);
    if (!shown.isEmpty()) {
        const QPoint onScreen = shown.topLeft() - screen->geometry().topLeft();
        const QImage read =
            screen->grabWindow(0, onScreen.x(), onScreen.y(), shown.width(), shown.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        const QPoint at = shown.topLeft() - square.topLeft();
        for (int y = 0; y < std::min(read.height(), shown.height()); ++y)
            for (int x = 0; x < std::min(read.width(), shown.width()); ++x)
                pixels.setPixel(at.x() + x, at.y() + y, read.pixel(x, y));
    }
    if (pixels == pixels_)
        return false;
    pixels_ = pixels;
    const QColor centre = pixels_.pixelColor(MagnifiedPixels / 2, MagnifiedPixels / 2);
    setAccessibleDescription(FormatColor(DeveloperForm::Html, FromQColor(centre)));
    return true;
}

void Magnifier::hideEvent(QHideEvent* event) {
    refresh_.stop();
    QWidget::hideEvent(event);
}

void Magnifier::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int side = MagnifiedPixels * MagnifierZoom;
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().windowText().color());
    painter.drawRect(0, 0, side + 2 * MagnifierBorder - 1, side + 2 * MagnifierBorder - 1);
    // Without smoothing: each pixel an 8 x 8 square of its own colour.
    painter.drawImage(QRect(MagnifierBorder, MagnifierBorder, side, side), pixels_);

    // A black and a white ring, so that the frame shows on any colour.
    const QRect centre = MagnifiedCentre();
    painter.setPen(Qt::black);
    painter.drawRect(centre.adjusted(-1, -1, 0, 0));
    painter.setPen(Qt::white);
    painter.drawRect(centre.adjusted(-2, -2, 1, 1));

    painter.setPen(palette().windowText().color());
    painter.drawText(QRect(0, side + 2 * MagnifierBorder, width(), MagnifierCaptionHeight),
                     Qt::AlignCenter, accessibleDescription());
}
