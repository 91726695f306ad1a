#pragma once

#include "fill/internal/PixelRows.h"

#include <QRect>

#include <algorithm>
#include <cstddef>
#include <vector>

// A painted run [left, right] of row y whose neighbours are still to be looked at: all of row
// y + dy beside it, and of row y - dy only what lies outside the parent run it was found from.
struct Run {
    int Y;
    int Left;
    int Right;
    int Dy;
    int ParentLeft;
    int ParentRight;
};

// The runs waiting to be looked at, on memory that is kept for the next fill.
class RunStack {
public:
    explicit RunStack(std::vector<Run>& storage)
        : storage_(storage), base_(storage.data()), top_(base_), limit_(base_ + storage.size()) {}

    bool Empty() const { return top_ == base_; }
    Run Pop() { return *--top_; }
    template <class Visit> void ForEach(Visit visit) const {
        for (const Run* run = base_; run != top_; ++run)
            visit(*run);
    }
    void Push(const Run& run) {
        if (top_ == limit_) {
            const std::size_t used = std::size_t(top_ - base_);
            base_ = Grow(storage_);
            top_ = base_ + used;
            limit_ = base_ + storage_.size();
        }
        *top_++ = run;
    }

private:
    // Out of line and without this, so that the stack's pointers can stay in registers.
    [[gnu::noinline]] static Run* Grow(std::vector<Run>& storage) {
        storage.resize(std::max<std::size_t>(1024, 2 * storage.size()));
        return storage.data();
    }

    std::vector<Run>& storage_;
    Run* base_;
    Run* top_;
    Run* limit_;
};

// A span fill that paints each run the moment it is found and keeps only painted runs waiting:
// a run's neighbours are scanned while they are likely still in the cache, and only runs that
// really lead on are queued, never a range that may turn out empty. The hot members are forced
// inline so that the fill's state stays in registers.
class SpanFill {
public:
    SpanFill(const PixelRows& pixels, std::vector<Run>& storage)
        : pixels_(pixels), stack_(storage) {}

    // Paints the run at (x, y), a pixel of the old colour.
    void Start(int x, int y) {
        uchar* row = pixels_.Row(y);
        const int left = pixels_.RunStart(row, x);
        const int right = pixels_.PaintRun(row, left) - 1;
        // No parent: the row above is scanned in full as the overhang of the row below.
        Found({y, left, right, 1, right + 2, right + 1});
    }

    // Looks around waiting runs until none is left, or until it has found about budget runs, a
    // step along a one-pixel column counting as one. True when the fill is complete.
    bool Continue(std::size_t budget) {
        budget_ = budget;
        while (budget_ != 0) {
            if (!hasLatest_ && stack_.Empty())
                return true;
            const Run run = hasLatest_ ? latest_ : stack_.Pop();
            hasLatest_ = false;
            --budget_;
            LookAround(run);
        }
        return !hasLatest_ && stack_.Empty();
    }

    // The painted runs whose neighbours are still to be looked at.
    template <class Visit> void ForEachWaiting(Visit visit) const {
        if (hasLatest_)
            visit(latest_);
        stack_.ForEach(visit);
    }

    // Whether the one-pixel columns followed so far were long on average, as in a serpentine.
    bool LongColumns() const { return columns_ != 0 && columnSteps_ >= LongColumn * columns_; }

    // Empty when nothing was painted.
    QRect Changed() const {
        return maxY_ < 0 ? QRect() : QRect(QPoint(minX_, minY_), QPoint(maxX_, maxY_));
    }

private:
    bool HasRow(int y) const { return unsigned(y) < unsigned(pixels_.Height()); }

    // The parent run's own neighbours are never old: runs are maximal, and a pixel that is not
    // old never becomes old. So the overhangs start one pixel clear of the parent.
    [[gnu::always_inline]] void LookAround(const Run& run) {
        if (run.Dy < 0 && run.Right - run.Left >= LongRun)
            PrefetchAbove(run);
        const int next = run.Y + run.Dy;
        if (HasRow(next))
            PaintRunsIn(next, run.Left, run.Right, run);
        const int back = run.Y - run.Dy;
        if (!HasRow(back))
            return;
        if (run.Left <= run.ParentLeft - 2)
            PaintRunsIn(back, run.Left, std::min(run.Right, run.ParentLeft - 2), run);
        if (run.Right >= run.ParentRight + 2)
            PaintRunsIn(back, std::max(run.Left, run.ParentRight + 2), run.Right, run);
    }

    // Rows followed upwards lie at falling addresses, which the processor does not fetch ahead
    // as it does rising ones: an open area filled upwards took three times as long as downwards.
    // So long runs fetch the row a few rows further up themselves. Short runs, as in a maze, would
    // only pay for the extra instructions.
    static constexpr int LongRun = 64;
    static constexpr std::size_t LongColumn = 16;
    static constexpr int RowsAhead = 8;
    static constexpr int CacheLine = 64;
    [[gnu::always_inline]] void PrefetchAbove(const Run& run) const {
        const int ahead = run.Y - RowsAhead;
        if (ahead < 0)
            return;
        const uchar* row = pixels_.Row(ahead);
        for (qsizetype i = qsizetype(run.Left) * 3; i <= qsizetype(run.Right) * 3 + 2;
             i += CacheLine)
            __builtin_prefetch(row + i, 1);
    }

    // Paints every old run of row y that touches [from, to], found from parent.
    [[gnu::always_inline]] void PaintRunsIn(int y, int from, int to, const Run& parent) {
        uchar* row = pixels_.Row(y);
        int left = pixels_.IsOld(row, from) ? pixels_.RunStart(row, from)
                                            : pixels_.NextOld(row, from + 1, to + 1);
        while (left <= to) {
            const int right = pixels_.PaintRun(row, left) - 1;
            if (left == right)
                FollowColumn(left, y, y - parent.Y);
            else
                Found({y, left, right, y - parent.Y, parent.Left, parent.Right});
            left = pixels_.NextOld(row, right + 2, to + 1);
        }
    }

    // A run of one pixel found beside its parent has only the pixel beyond it left to look at,
    // and so has every one-pixel run that follows: a one-pixel corridor is followed in place.
    [[gnu::always_inline]] void FollowColumn(int x, int y, int dy) {
        minX_ = std::min(minX_, x);
        maxX_ = std::max(maxX_, x);
        ++columns_;
        for (;; ++columnSteps_) {
            minY_ = std::min(minY_, y);
            maxY_ = std::max(maxY_, y);
            const int next = y + dy;
            if (!HasRow(next))
                return;
            uchar* row = pixels_.Row(next);
            if (!pixels_.IsOld(row, x))
                return;
            const int left = pixels_.RunStart(row, x);
            const int right = pixels_.PaintRun(row, left) - 1;
            y = next;
            if (left != right || budget_ == 0) {
                Found({y, left, right, dy, x, x});
                return;
            }
            --budget_;
        }
    }

    [[gnu::always_inline]] void Found(const Run& run) {
        minX_ = std::min(minX_, run.Left);
        maxX_ = std::max(maxX_, run.Right);
        minY_ = std::min(minY_, run.Y);
        maxY_ = std::max(maxY_, run.Y);
        if (hasLatest_)
            stack_.Push(latest_);
        latest_ = run;
        hasLatest_ = true;
    }

    const PixelRows& pixels_;
    RunStack stack_;
    // The run found last, looked at next without a trip through the stack.
    Run latest_{};
    bool hasLatest_ = false;
    std::size_t budget_ = 0;
    std::size_t columns_ = 0;
    std::size_t columnSteps_ = 0;
    int minX_ = pixels_.Width();
    int maxX_ = -1;
    int minY_ = pixels_.Height();
    int maxY_ = -1;
};
