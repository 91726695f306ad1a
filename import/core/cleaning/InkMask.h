#pragma once

#include <cstdint>
#include <vector>

// One byte per pixel, row by row: 1 for ink, 0 for paper. Outside the mask counts as paper.
struct InkMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> ink;

    InkMask() = default;
    InkMask(int w, int h) : width(w), height(h), ink(std::size_t(w) * std::size_t(h), 0) {}

    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(width) + x; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool At(int x, int y) const { return Contains(x, y) && ink[Index(x, y)] != 0; }
    void Set(int x, int y, bool value) { ink[Index(x, y)] = value ? 1 : 0; }
};
