#pragma once

#include "model/ConverterColor.h"

#include <QObject>
#include <QString>

class QWidget;

// Takes the colour of one pixel anywhere on the screen, in the way the desktop allows.
class ScreenPicker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Why picking cannot be done now, for the user; empty when it can.
    const QString& Unavailable() const { return unavailable_; }

    // Lets the user click a pixel. Ends in Picked, Cancelled or Failed.
    virtual void Start() = 0;

signals:
    void Picked(TColor color);
    void Cancelled();
    void Failed(const QString& problem);
    void AvailabilityChanged();

protected:
    void SetUnavailable(const QString& reason);

private:
    QString unavailable_;
};

// The picker of the desktop the window is on: the desktop portal on Wayland (also for an X11
// window there, as X11 programs cannot read a Wayland screen), a pointer grab on X11, and one
// that is never available elsewhere.
ScreenPicker* MakeScreenPicker(QWidget* window);
