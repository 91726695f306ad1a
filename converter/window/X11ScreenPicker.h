#pragma once

#include "window/ScreenPicker.h"

#include <QPointer>

class Magnifier;

// Picks on X11 as Qt's colour dialog does: the window grabs the pointer and the keyboard, shows a
// crosshair, and reads the screen's pixel under the next left click. A magnifier follows the
// pointer; the arrow keys move the pointer by one pixel, Enter picks the pixel under it, and Esc
// or another button cancels. While the pick runs, no shortcut of the program acts.
class X11ScreenPicker : public ScreenPicker {
    Q_OBJECT
public:
    explicit X11ScreenPicker(QWidget* window);
    void Start() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Finish();
    bool KeyPressed(int key);
    void MovePointerBy(QPoint step);
    void TakePixelAt(const QPoint& globalPosition);

    QWidget* window_;
    bool grabbing_ = false;
    bool tracking_ = false; // the window's own mouse tracking, given back after the pick
    QPointer<Magnifier> magnifier_;
};
