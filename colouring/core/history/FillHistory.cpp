/*
 * Keeps finished and undone fills as two stacks, with one byte count covering both. Undo and Redo
 * move a step from the back of one to the back of the other and swap its pixels in the image, so
 * each call needs the image as the last one left it.
 */
#include "history/FillHistory.h"

#include <QImage>

FillHistory::FillHistory(int maxSteps, std::size_t maxBytes)
    : maxSteps_(maxSteps), maxBytes_(maxBytes) {}

void FillHistory::Record(FilledPixels pixels, TColor oldColor, TColor newColor) {
    if (pixels.Rect.isEmpty())
        return;
    for (const Step& step : undone_)
        bytes_ -= step.Pixels.Bytes();
    undone_.clear();
    // Counted before the move below, which may leave pixels empty.
    bytes_ += pixels.Bytes();
    done_.push_back({std::move(pixels), oldColor & 0xFFFFFF, newColor & 0xFFFFFF});
    DropOldestBeyondLimits();
}

void FillHistory::DropOldestBeyondLimits() {
    // A fill that alone exceeds maxBytes_ is dropped too, and then nothing is left to undo.
    while (!done_.empty() && (UndoCount() > maxSteps_ || bytes_ > maxBytes_)) {
        bytes_ -= done_.front().Pixels.Bytes();
        done_.pop_front();
    }
}

QRect FillHistory::Undo(QImage& image) {
    if (done_.empty())
        return {};
    Step step = std::move(done_.back());
    done_.pop_back();
    step.Pixels.Swap(image, step.NewColor, step.OldColor);
    const QRect changed = step.Pixels.Rect;
    undone_.push_back(std::move(step));
    return changed;
}

QRect FillHistory::Redo(QImage& image) {
    if (undone_.empty())
        return {};
    Step step = std::move(undone_.back());
    undone_.pop_back();
    step.Pixels.Swap(image, step.OldColor, step.NewColor);
    const QRect changed = step.Pixels.Rect;
    done_.push_back(std::move(step));
    return changed;
}

void FillHistory::Clear() {
    done_.clear();
    undone_.clear();
    bytes_ = 0;
}
