#pragma once

#include "fill/FloodFill.h"
#include "types/TColor.h"

#include <QRect>

#include <cstddef>
#include <deque>
#include <vector>

class QImage;

// The fills of one picture that Undo can take back and Redo put back, without the window. Each
// step keeps only the pixels its fill changed and the colours before and after, so the steps are
// undone and redone in order over the same image. The history keeps at most a number of steps
// and a number of bytes of them; beyond either, the oldest steps are dropped.
class FillHistory {
public:
    static constexpr int DefaultMaxSteps = 20;
    // Sixty-four whole-screen fills at 3840 x 2160.
    static constexpr std::size_t DefaultMaxBytes = std::size_t(64) << 20;

    explicit FillHistory(int maxSteps = DefaultMaxSteps, std::size_t maxBytes = DefaultMaxBytes);

    // A new fill: the steps undone before it can no longer be redone.
    void Record(FilledPixels pixels, TColor oldColor, TColor newColor);
    // Takes back the latest step in image; returns the changed rectangle, empty when there was
    // nothing to undo.
    QRect Undo(QImage& image);
    // Puts back the step undone last; empty when there is none.
    QRect Redo(QImage& image);
    // Forgets every step, as when another picture is shown.
    void Clear();

    int UndoCount() const { return int(done_.size()); }
    int RedoCount() const { return int(undone_.size()); }
    std::size_t Bytes() const { return bytes_; }

private:
    struct Step {
        FilledPixels Pixels;
        TColor OldColor;
        TColor NewColor;
    };

    void DropOldestBeyondLimits();

    int maxSteps_;
    std::size_t maxBytes_;
    std::deque<Step> done_;
    std::vector<Step> undone_;
    std::size_t bytes_ = 0;
};
