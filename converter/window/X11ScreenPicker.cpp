#include "window/X11ScreenPicker.h"

#include "window/ColorConversion.h"

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

X11ScreenPicker::X11ScreenPicker(QWidget* window) : ScreenPicker(window), window_(window) {}

void X11ScreenPicker::Start() {
    if (grabbing_)
        return;
    window_->grabMouse(Qt::CrossCursor);
    // Another program may hold the pointer; only the window's own grab tells.
    if (!window_->windowHandle() || !window_->windowHandle()->setMouseGrabEnabled(true)) {
        window_->releaseMouse();
        emit Failed(QStringLiteral("Another program holds the pointer; try again."));
        return;
    }
    window_->grabKeyboard();
    window_->installEventFilter(this);
    grabbing_ = true;
}

void X11ScreenPicker::Finish() {
    window_->removeEventFilter(this);
    window_->releaseKeyboard();
    window_->releaseMouse();
    grabbing_ = false;
}

// While grabbing, every mouse and key event reaches the window; none may act on its controls.
bool X11ScreenPicker::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        Finish();
        if (press->button() == Qt::LeftButton)
            TakePixelAt(press->globalPosition().toPoint());
        else
            emit Cancelled();
        return true;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            Finish();
            emit Cancelled();
        }
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return ScreenPicker::eventFilter(watched, event);
    }
}

void X11ScreenPicker::TakePixelAt(const QPoint& globalPosition) {
    QScreen* screen = QGuiApplication::screenAt(globalPosition);
    if (!screen) {
        emit Failed(QStringLiteral("There is no screen under the pointer."));
        return;
    }
    const QPoint onScreen = globalPosition - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, onScreen.x(), onScreen.y(), 1, 1).toImage();
    if (pixel.isNull()) {
        emit Failed(QStringLiteral("The screen could not be read."));
        return;
    }
    emit Picked(FromQColor(pixel.pixelColor(0, 0)));
}
