#pragma once

#include "fill/internal/BitMask.h"

#include <cstddef>
#include <vector>

// Fills in a BitMask: clears the bits of every run of set bits that the seeds lead to through
// 4-connected set bits. Runs are found a word at a time with bit operations, and two runs are
// looked around side by side, so that the processor works on one while the other waits.
class BitMaskFill {
public:
    // Set bits of one word of the mask, each in a run still to be cleared; all the touching bits
    // of a neighbouring word go into one seed.
    struct Seed {
        BitMask::Word* Word;
        BitMask::Word Bits;
    };

    // The seeds' memory, kept from fill to fill: one stack for each of the two runs.
    struct SeedStorage {
        std::vector<Seed> First;
        std::vector<Seed> Second;
    };

    BitMaskFill(BitMask& mask, SeedStorage& storage);

    // Seeds the runs of rows y - 1 and y + 1 that touch the pixels [left, right] of row y.
    void SeedAround(int y, int left, int right);
    // Follows every seed to its end; with followColumns, one-pixel columns in place, which pays
    // where they are long.
    void Run(bool followColumns);

private:
    template <bool FollowColumns> void Follow();

    BitMask& mask_;
    SeedStorage& storage_;
    std::size_t seeded_ = 0;
};
