#pragma once

#include <QEvent>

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
