#pragma once

#include <QPointF>

// A press or touch that moves further than this many pixels from where it began is a drag: it
// pans and fills nothing.
inline constexpr double DragDistance = 6;

bool IsDrag(QPointF from, QPointF to);

// Everything one touch did, from its first finger down to its last one up.
struct TouchTrack {
    int MostPoints = 0;
    bool Moved = false; // some finger dragged
    qint64 Milliseconds = 0;
};

// A two-finger tap is over within this time.
inline constexpr qint64 TwoFingerTapMilliseconds = 400;

enum class TouchOutcome { Nothing, Tap, TwoFingerTap };

// One finger that stayed put taps; two that stayed put and lifted soon tap with two fingers;
// whatever moved, or had three or more fingers (a resting palm), does nothing when it ends.
TouchOutcome TouchEnded(const TouchTrack& track);
