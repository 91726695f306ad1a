#include "history/FillHistory.h"

#include <QImage>

FillHistory::FillHistory(int maxSteps, std::size_t maxBytes)
    : maxSteps_(maxSteps), maxBytes_(maxBytes) {}

void FillHistory::Record(FilledPixels pixels, TColor oldColour, TColor newColour) {
    if (pixels.Rect.isEmpty())
        return;
    for (const Step& step : undone_)
        bytes_ -= step.pixels.Bytes();
    undone_.clear();
    bytes_ += pixels.Bytes();
    done_.push_back({std::move(pixels), oldColour & 0xFFFFFF, newColour & 0xFFFFFF});
    DropOldestBeyondLimits();
}

void FillHistory::DropOldestBeyondLimits() {
    while (!done_.empty() && (UndoCount() > maxSteps_ || bytes_ > maxBytes_)) {
        bytes_ -= done_.front().pixels.Bytes();
        done_.pop_front();
    }
}

QRect FillHistory::Undo(QImage& image) {
    if (done_.empty())
        return {};
    Step step = std::move(done_.back());
    done_.pop_back();
    step.pixels.Swap(image, step.newColour, step.oldColour);
    const QRect changed = step.pixels.Rect;
    undone_.push_back(std::move(step));
    return changed;
}

QRect FillHistory::Redo(QImage& image) {
    if (undone_.empty())
        return {};
    Step step = std::move(undone_.back());
    undone_.pop_back();
    step.pixels.Swap(image, step.oldColour, step.newColour);
    const QRect changed = step.pixels.Rect;
    done_.push_back(std::move(step));
    return changed;
}

void FillHistory::Clear() {
    done_.clear();
    undone_.clear();
    bytes_ = 0;
}
