#pragma once

#include "fill/internal/BitMask.h"

#include <cstddef>
#include <vector>

// Fills in a BitMask: clears the bits of every run of set bits that the seeds lead to through
// 4-connected set bits. Runs are found a word at a time with bit operations, and two chains of
// runs are followed side by side, so that the processor works on one while the other waits.
class BitMaskFill {
public:
    // Where a run starts: a row and the bit index within it.
    struct Seed {
        int Y;
        int Bit;
    };

    // The seeds' memory, kept from fill to fill: one stack for each chain of runs.
    struct SeedStorage {
        std::vector<Seed> First;
        std::vector<Seed> Second;
    };

    BitMaskFill(BitMask& mask, SeedStorage& storage);

    // Seeds the runs of rows y - 1 and y + 1 that touch the pixels [left, right] of row y.
    void SeedAround(int y, int left, int right);
    // Follows every seed to its end.
    void Run();

private:
    BitMask& mask_;
    SeedStorage& storage_;
    std::size_t seeded_ = 0;
};
