/*
 * Tells drags from taps by distance, number of fingers and time.
 */
#include "zoom/PressOrDrag.h"

bool IsDrag(QPointF from, QPointF to) {
    const QPointF d = to - from;
    // Exactly 6 pixels is still a press.
    return d.x() * d.x() + d.y() * d.y() > DragDistance * DragDistance;
}

TouchOutcome TouchEnded(const TouchTrack& track) {
    if (track.Moved)
        return TouchOutcome::Nothing;
    if (track.MostPoints == 1)
        return TouchOutcome::Tap;
    // Only two fingers are timed; one may rest longer and still tap.
    if (track.MostPoints == 2 && track.Milliseconds <= TwoFingerTapMilliseconds)
        return TouchOutcome::TwoFingerTap;
    return TouchOutcome::Nothing;
}
