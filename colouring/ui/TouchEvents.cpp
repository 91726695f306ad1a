/*
 * Sums up one touch over its events: the most points in one event, the time since it began and
 * whether a finger dragged.
 */
#include "ui/TouchEvents.h"

#include <QTouchEvent>

#include <algorithm>

bool TouchFollower::Follow(const QTouchEvent* event) {
    if (event->type() == QEvent::TouchBegin) {
        track_ = {};
        started_ = event->timestamp();
    }
    if (event->type() == QEvent::TouchCancel) {
        // Counting as moved outlasts the cancelling, until the next TouchBegin.
        track_.Moved = true;
        return false;
    }
    track_.MostPoints = std::max(track_.MostPoints, int(event->points().size()));
    track_.Milliseconds = qint64(event->timestamp() - started_);
    for (const QEventPoint& point : event->points())
        track_.Moved = track_.Moved || IsDrag(point.pressPosition(), point.position());
    return true;
}
