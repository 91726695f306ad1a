#include "window/X11ScreenPicker.h"

#include "window/ColorConversion.h"
#include "window/Magnifier.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

X11ScreenPicker::X11ScreenPicker(QWidget* window) : ScreenPicker(window), window_(window) {}

void X11ScreenPicker::Start() {
    if (grabbing_)
        return;
    window_->grabMouse(Qt::CrossCursor);
    // Another program may hold the pointer; only the window's own grab tells.
    if (!window_->windowHandle() || !window_->windowHandle()->setMouseGrabEnabled(true)) {
        window_->releaseMouse();
        emit Failed(tr("Another program holds the pointer; try again."));
        return;
    }
    window_->grabKeyboard();
    tracking_ = window_->hasMouseTracking();
    window_->setMouseTracking(true);
    // The whole program's, so that a shortcut meant for any of its windows is seen too.
    QCoreApplication::instance()->installEventFilter(this);
    grabbing_ = true;
    if (!magnifier_)
        magnifier_ = new Magnifier(window_);
    magnifier_->ShowAround(QCursor::pos());
}

void X11ScreenPicker::Finish() {
    QCoreApplication::instance()->removeEventFilter(this);
    window_->setMouseTracking(tracking_);
    window_->releaseKeyboard();
    window_->releaseMouse();
    if (magnifier_)
        magnifier_->hide();
    grabbing_ = false;
}

// While grabbing, every mouse and key event reaches the window; none may act on its controls,
// and no shortcut of the program may act either.
bool X11ScreenPicker::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Taken as a key the focus wants, so that it comes as a key press, to the grab.
        event->accept();
        return true;
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        Finish();
        if (press->button() == Qt::LeftButton)
            TakePixelAt(press->globalPosition().toPoint());
        else
            emit Cancelled();
        return true;
    }
    case QEvent::MouseMove:
        magnifier_->ShowAround(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    case QEvent::KeyPress:
        return KeyPressed(static_cast<QKeyEvent*>(event)->key());
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return ScreenPicker::eventFilter(watched, event);
    }
}

bool X11ScreenPicker::KeyPressed(int key) {
    switch (key) {
    case Qt::Key_Escape:
        Finish();
        emit Cancelled();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QPoint at = QCursor::pos();
        Finish();
        TakePixelAt(at);
        break;
    }
    case Qt::Key_Left:
        MovePointerBy({-1, 0});
        break;
    case Qt::Key_Right:
        MovePointerBy({1, 0});
        break;
    case Qt::Key_Up:
        MovePointerBy({0, -1});
        break;
    case Qt::Key_Down:
        MovePointerBy({0, 1});
        break;
    default:
        break;
    }
    return true;
}

// For the exact pixel a mouse cannot reach; the pointer stays on its screen.
void X11ScreenPicker::MovePointerBy(QPoint step) {
    const QPoint from = QCursor::pos();
    QScreen* screen = QGuiApplication::screenAt(from);
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QPoint to(std::clamp(from.x() + step.x(), area.left(), area.right()),
                    std::clamp(from.y() + step.y(), area.top(), area.bottom()));
    QCursor::setPos(screen, to);
    magnifier_->ShowAround(to);
}

void X11ScreenPicker::TakePixelAt(const QPoint& globalPosition) {
    QScreen* screen = QGuiApplication::screenAt(globalPosition);
    if (!screen) {
        emit Failed(tr("There is no screen under the pointer."));
        return;
    }
    const QPoint onScreen = globalPosition - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, onScreen.x(), onScreen.y(), 1, 1).toImage();
    if (pixel.isNull()) {
        emit Failed(tr("The screen could not be read."));
        return;
    }
    emit Picked(FromQColor(pixel.pixelColor(0, 0)));
}
