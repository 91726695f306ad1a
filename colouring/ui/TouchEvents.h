#pragma once

#include "zoom/PressOrDrag.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointingDevice>

class QTouchEvent;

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

// Keeps the track of one touch as its events come, for a widget that takes every touch itself.
class TouchFollower {
public:
    // Takes in the next event of a touch; a TouchBegin starts a new track. False when the touch
    // was cancelled: it then does nothing when it ends.
    bool Follow(const QTouchEvent* event);
    const TouchTrack& Track() const { return track_; }

private:
    TouchTrack track_;
    quint64 started_ = 0;
};
