#pragma once

#include <QEvent>
#include <QMouseEvent>
#include <QPointingDevice>

// The events of a touch, from the first finger down to the last finger up, or its cancelling.
inline bool IsTouchEvent(const QEvent* event) {
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return true;
    default:
        return false;
    }
}

// Qt makes mouse events of touches a widget did not take; a widget that takes every touch itself
// would see such an event as a second press for the same finger.
inline bool FromTouch(const QMouseEvent* event) {
    const QPointingDevice* device = event->pointingDevice();
    return device && device->type() == QInputDevice::DeviceType::TouchScreen;
}
