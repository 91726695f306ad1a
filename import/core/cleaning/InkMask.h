#pragma once

#include <cstdint>
#include <vector>

// One byte per pixel, row by row: 1 for ink, 0 for paper. Outside the mask counts as paper.
struct InkMask {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Ink;

    InkMask() = default;
    InkMask(int w, int h) : Width(w), Height(h), Ink(std::size_t(w) * std::size_t(h), 0) {}

    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(Width) + x; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
    bool At(int x, int y) const { return Contains(x, y) && Ink[Index(x, y)] != 0; }
    void Set(int x, int y, bool value) { Ink[Index(x, y)] = value ? 1 : 0; }
};
