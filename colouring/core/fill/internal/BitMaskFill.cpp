#include "fill/internal/BitMaskFill.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

using Word = BitMask::Word;
using Seed = BitMaskFill::Seed;

constexpr Word All = ~Word(0);
constexpr int WordBits = 64;
// The most seeds one run within a single word can push: one per other bit, on either side.
constexpr std::size_t MostSeedsOfShortRun = 2 * WordBits;

// Seeds waiting on memory that is kept from fill to fill.
class SeedStack {
public:
    SeedStack(std::vector<Seed>& storage, std::size_t size) : storage_(storage) { Rebase(size); }

    std::size_t Size() const { return std::size_t(top_ - base_); }
    bool Empty() const { return top_ == base_; }
    Seed Pop() { return *--top_; }
    // Only into room made by Reserve.
    void Push(Seed seed) { *top_++ = seed; }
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

class Walker {
public:
    explicit Walker(BitMask& mask) : rows_(mask.Row(0)), stride_(mask.Stride()) {}

    Word* Row(int y) const { return rows_ + std::ptrdiff_t(y) * stride_; }

    // Clears the run at seed, unless done before, and seeds the runs it touches above and below.
    [[gnu::always_inline]] void Visit(Seed seed, SeedStack& stack) const {
        Word* row = Row(seed.Y);
        const int k = seed.Bit / WordBits;
        const int b = seed.Bit % WordBits;
        const Word word = row[k];
        const Word clearBelow = ~word & ((Word(1) << b) - 1);
        const Word clearAbove = ~word & (All << b);
        // Most runs lie within one word, which then holds both their ends. A seed whose run has
        // been cleared since finds an empty run here, as its neighbours are clear too.
        if (clearBelow == 0 || clearAbove == 0) [[unlikely]] {
            VisitLong(seed, stack);
            return;
        }
        const int first = WordBits - std::countl_zero(clearBelow);
        const int end = std::countr_zero(clearAbove);
        const Word run = (All << first) & ((Word(1) << end) - 1);
        row[k] = word & ~run;
        Spread(row + k, run, seed.Y, -1, k, stack);
        Spread(row + k, run, seed.Y, 1, k, stack);
    }

    // Seeds the runs of row y that touch the bits [from, to].
    void SeedRange(int y, int from, int to, SeedStack& stack) const {
        const Word* row = Row(y);
        Word previous = 0;
        for (int k = from / WordBits; k <= to / WordBits; ++k) {
            const Word touching = row[k] & RangeBits(k, from, to);
            Word starts = touching & ~(touching << 1 | previous);
            previous = touching >> (WordBits - 1);
            stack.Reserve(MostSeedsOfShortRun);
            for (; starts != 0; starts &= starts - 1)
                stack.Push({y, k * WordBits + std::countr_zero(starts)});
        }
    }

private:
    // Seeds what a run leads to in row y + dy. A pixel there with no neighbour of its own in
    // that row, as in a one-pixel passage, is a run that leads on only to the row beyond: it is
    // cleared at once and the row beyond seeded instead. The run keeps clear of both end bits of
    // its word, so such a pixel's row neighbours are in this word too.
    [[gnu::always_inline]] void Spread(Word* word, Word run, int y, int dy, int k,
                                       SeedStack& stack) const {
        Word* beside = word + dy * stride_;
        const Word next = *beside;
        const Word touching = next & run;
        const Word alone = touching & ~(next << 1) & ~(next >> 1);
        *beside = next & ~alone;
        SeedEach(beside[dy * stride_] & alone, y + 2 * dy, k, stack);
        SeedStarts(touching & ~alone, y + dy, k, stack);
    }

    [[gnu::always_inline]] static void SeedEach(Word bits, int y, int k, SeedStack& stack) {
        const Word second = bits & (bits - 1);
        stack.PushIf({y, k * WordBits + std::countr_zero(bits)}, bits != 0);
        stack.PushIf({y, k * WordBits + std::countr_zero(second)}, second != 0);
        for (Word rest = second & (second - 1); rest != 0; rest &= rest - 1)
            [[unlikely]] stack.Push({y, k * WordBits + std::countr_zero(rest)});
    }

    // Runs of one word are seeded without a branch on how many there are.
    [[gnu::always_inline]] static void SeedStarts(Word touching, int y, int k, SeedStack& stack) {
        SeedEach(touching & ~(touching << 1), y, k, stack);
    }

    [[gnu::noinline]] void VisitLong(Seed seed, SeedStack& stack) const {
        Word* row = Row(seed.Y);
        const int k = seed.Bit / WordBits;
        const int b = seed.Bit % WordBits;
        if ((row[k] >> b & 1) == 0)
            return;
        // The clear words around each row end both searches.
        int kFirst = k;
        Word clearBelow = ~row[k] & ((Word(1) << b) - 1);
        while (clearBelow == 0)
            clearBelow = ~row[--kFirst];
        int kLast = k;
        Word clearAbove = ~row[k] & (All << b);
        while (clearAbove == 0)
            clearAbove = ~row[++kLast];
        const int first = kFirst * WordBits + WordBits - std::countl_zero(clearBelow);
        const int last = kLast * WordBits + std::countr_zero(clearAbove) - 1;
        for (int i = first / WordBits; i <= last / WordBits; ++i)
            row[i] &= ~RangeBits(i, first, last);
        SeedRange(seed.Y - 1, first, last, stack);
        SeedRange(seed.Y + 1, first, last, stack);
    }

    Word* rows_;
    std::ptrdiff_t stride_;
};

} // namespace

BitMaskFill::BitMaskFill(BitMask& mask, SeedStorage& storage) : mask_(mask), storage_(storage) {}

void BitMaskFill::SeedAround(int y, int left, int right) {
    SeedStack stack(storage_.First, seeded_);
    const Walker walker(mask_);
    walker.SeedRange(y - 1, left + BitMask::RowStart, right + BitMask::RowStart, stack);
    walker.SeedRange(y + 1, left + BitMask::RowStart, right + BitMask::RowStart, stack);
    seeded_ = stack.Size();
}

void BitMaskFill::Run() {
    SeedStack first(storage_.First, seeded_);
    SeedStack second(storage_.Second, 0);
    const Walker walker(mask_);
    for (;;) {
        first.Reserve(MostSeedsOfShortRun);
        second.Reserve(MostSeedsOfShortRun);
        if (!first.Empty() && !second.Empty()) [[likely]] {
            const Seed a = first.Pop();
            const Seed b = second.Pop();
            walker.Visit(a, first);
            walker.Visit(b, second);
        } else if (first.Size() >= 2) {
            first.GiveHalfTo(second);
        } else if (second.Size() >= 2) {
            second.GiveHalfTo(first);
        } else if (!first.Empty()) {
            walker.Visit(first.Pop(), first);
        } else if (!second.Empty()) {
            walker.Visit(second.Pop(), second);
        } else {
            break;
        }
    }
    seeded_ = 0;
}
