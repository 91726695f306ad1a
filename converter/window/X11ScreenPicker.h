#pragma once

#include "window/ScreenPicker.h"

// Picks on X11 as Qt's colour dialog does: the window grabs the pointer and the keyboard, shows a
// crosshair, and reads the screen's pixel under the next left click. Esc or another button
// cancels.
class X11ScreenPicker : public ScreenPicker {
    Q_OBJECT
public:
    explicit X11ScreenPicker(QWidget* window);
    void Start() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Finish();
    void TakePixelAt(const QPoint& globalPosition);

    QWidget* window_;
    bool grabbing_ = false;
};
