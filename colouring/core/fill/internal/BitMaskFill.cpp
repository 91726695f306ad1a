#include "fill/internal/BitMaskFill.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

using Word = BitMask::Word;
using Seed = BitMaskFill::Seed;

constexpr Word All = ~Word(0);
constexpr int WordBits = 64;
// The most seeds one visit pushes outside a long run: what is left of its own, and two for each
// neighbouring row.
constexpr std::size_t MostSeedsOfVisit = 5;

// Seeds waiting on memory that is kept from fill to fill.
class SeedStack {
public:
    SeedStack(std::vector<Seed>& storage, std::size_t size) : storage_(storage) { Rebase(size); }

    std::size_t Size() const { return std::size_t(top_ - base_); }
    bool Empty() const { return top_ == base_; }
    Seed Pop() { return *--top_; }
    // Only into room made by Reserve.
    void Push(Seed seed) { *top_++ = seed; }
    // The seed is written either way: no branch on keep.
    void PushIf(Seed seed, bool keep) {
        *top_ = seed;
        top_ += keep;
    }
    void Reserve(std::size_t room) {
        if (std::size_t(limit_ - top_) < room) [[unlikely]]
            Grow(room);
    }
    // Gives the older half of the seeds to other, which is empty.
    void GiveHalfTo(SeedStack& other) {
        const std::size_t size = Size();
        const std::size_t half = size / 2;
        other.Reserve(half);
        std::memcpy(other.base_, base_, half * sizeof(Seed));
        other.top_ = other.base_ + half;
        std::memmove(base_, base_ + half, (size - half) * sizeof(Seed));
        top_ -= half;
    }

private:
    [[gnu::noinline]] void Grow(std::size_t room) {
        const std::size_t size = Size();
        storage_.resize(std::max({std::size_t(4096), 2 * storage_.size(), size + room}));
        Rebase(size);
    }
    void Rebase(std::size_t size) {
        base_ = storage_.data();
        top_ = base_ + size;
        limit_ = base_ + storage_.size();
    }

    std::vector<Seed>& storage_;
    Seed* base_;
    Seed* top_;
    Seed* limit_;
};

// Bits [from, to] of a row, word k.
Word RangeBits(int k, int from, int to) {
    Word bits = All;
    if (k == from / WordBits)
        bits &= All << (from % WordBits);
    if (k == to / WordBits)
        bits &= All >> (WordBits - 1 - to % WordBits);
    return bits;
}

// Seeds the runs of a row that touch its bits [from, to], counted from the word at row: one seed
// for each word that has any.
void SeedRange(Word* row, int from, int to, SeedStack& stack) {
    for (int k = from / WordBits; k <= to / WordBits; ++k) {
        stack.Reserve(1);
        const Word touching = row[k] & RangeBits(k, from, to);
        stack.PushIf({row + k, touching}, touching != 0);
    }
}

// Follows the seeds through the mask. With FollowColumns, a one-pixel run follows the one-pixel
// column it may lie in in place, which makes a serpentine of long columns several times as fast
// and a maze of short ones, whose columns end at once, a third slower.
template <bool FollowColumns> class Walker {
public:
    explicit Walker(const BitMask& mask) : stride_(mask.Stride()) {}

    // Clears the run of the seed's lowest bit that is still set, seeds the runs it touches above
    // and below, and seeds the rest of the seed's bits again.
    [[gnu::always_inline]] void Visit(Seed seed, SeedStack& stack) const {
        Word* at = seed.Word;
        const Word word = *at;
        const Word live = seed.Bits & word;
        if (live == 0)
            return;
        const Word lowest = live & (0 - live);
        const Word clearBelow = ~word & (lowest - 1);
        const Word clearAbove = ~word & (0 - lowest);
        // Most runs lie within one word, which then holds both their ends.
        if (clearBelow == 0 || clearAbove == 0) [[unlikely]] {
            VisitLong(at, std::countr_zero(lowest), stack);
            const Word rest = live & *at;
            stack.PushIf({at, rest}, rest != 0);
            return;
        }
        const Word run = (clearAbove & (0 - clearAbove)) -
                         (Word(2) << (WordBits - 1 - std::countl_zero(clearBelow)));
        *at = word & ~run;
        const Word rest = live & ~run;
        stack.PushIf({at, rest}, rest != 0);
        if (FollowColumns && (run & (run - 1)) == 0) {
            FollowColumn(at - stride_, run, -stride_, stack);
            FollowColumn(at + stride_, run, stride_, stack);
            return;
        }
        Spread(at - stride_, run, -stride_, stack);
        Spread(at + stride_, run, stride_, stack);
    }

private:
    // Seeds what a run leads to in the neighbouring row beside, one step away. A pixel there
    // with no neighbour of its own in that row, as in a one-pixel passage, is a run that leads
    // on only to the row beyond: it is cleared at once and the row beyond seeded instead. The run
    // keeps clear of both end bits of its word, so such a pixel's row neighbours are in this word
    // too.
    [[gnu::always_inline]] static void Spread(Word* beside, Word run, std::ptrdiff_t step,
                                              SeedStack& stack) {
        const Word next = *beside;
        const Word touching = next & run;
        const Word alone = touching & ~(next << 1) & ~(next >> 1);
        *beside = next & ~alone;
        Word* beyond = beside + step;
        const Word onward = *beyond & alone;
        stack.PushIf({beyond, onward}, onward != 0);
        const Word others = touching & ~alone;
        stack.PushIf({beside, others}, others != 0);
    }

    // Follows a one-pixel column from the pixel bit of the word at on, a step at a time, while
    // its pixels have no row neighbours: a run of a single pixel leads on only to the next row.
    // Seeds the run it ends in, if any. The bit keeps clear of both ends of its word.
    [[gnu::always_inline]] static void FollowColumn(Word* at, Word bit, std::ptrdiff_t step,
                                                    SeedStack& stack) {
        const Word beside = bit << 1 | bit >> 1;
        for (;; at += step) {
            const Word word = *at;
            if ((word & bit) == 0)
                return;
            if ((word & beside) != 0) {
                stack.Push({at, bit});
                return;
            }
            *at = word & ~bit;
        }
    }

    // A run that reaches an end of its word, found from bit b of the word at. The clear words
    // around each row end both searches.
    [[gnu::noinline]] void VisitLong(Word* at, int b, SeedStack& stack) const {
        Word* first = at;
        Word clearBelow = ~*at & ((Word(1) << b) - 1);
        while (clearBelow == 0)
            clearBelow = ~*--first;
        Word* last = at;
        Word clearAbove = ~*at & (All << b);
        while (clearAbove == 0)
            clearAbove = ~*++last;
        ClearAndSeed(first, WordBits - std::countl_zero(clearBelow),
                     int(last - first) * WordBits + std::countr_zero(clearAbove) - 1, stack);
    }

    // Clears the bits [from, to] of a row, counted from the word at row, and seeds the runs they
    // touch above and below.
    void ClearAndSeed(Word* row, int from, int to, SeedStack& stack) const {
        for (int k = from / WordBits; k <= to / WordBits; ++k)
            row[k] &= ~RangeBits(k, from, to);
        SeedRange(row - stride_, from, to, stack);
        SeedRange(row + stride_, from, to, stack);
    }

    std::ptrdiff_t stride_;
};

} // namespace

BitMaskFill::BitMaskFill(BitMask& mask, SeedStorage& storage) : mask_(mask), storage_(storage) {}

void BitMaskFill::SeedAround(int y, int left, int right) {
    SeedStack stack(storage_.First, seeded_);
    const int from = left + BitMask::RowStart, to = right + BitMask::RowStart;
    SeedRange(mask_.Row(y - 1), from, to, stack);
    SeedRange(mask_.Row(y + 1), from, to, stack);
    seeded_ = stack.Size();
}

void BitMaskFill::Run(bool followColumns) {
    if (followColumns)
        Follow<true>();
    else
        Follow<false>();
}

template <bool FollowColumns> void BitMaskFill::Follow() {
    SeedStack first(storage_.First, seeded_);
    SeedStack second(storage_.Second, 0);
    const Walker<FollowColumns> walker(mask_);
    for (;;) {
        first.Reserve(MostSeedsOfVisit);
        second.Reserve(MostSeedsOfVisit);
        if (!first.Empty() && !second.Empty()) [[likely]] {
            const Seed a = first.Pop();
            const Seed b = second.Pop();
            walker.Visit(a, first);
            walker.Visit(b, second);
        } else if (first.Size() >= 2) {
            first.GiveHalfTo(second);
        } else if (!first.Empty()) {
            walker.Visit(first.Pop(), first);
        } else if (second.Size() >= 2) {
            second.GiveHalfTo(first);
        } else if (!second.Empty()) {
            walker.Visit(second.Pop(), second);
        } else {
            break;
        }
    }
    seeded_ = 0;
}
