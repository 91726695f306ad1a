#pragma once

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

// Union-find over runs of pixels numbered in scan order, for joining runs into connected regions.
// A set's root is its smallest number, its first run, so that regions come in the order of their
// first pixel whatever order the runs were joined in.
class RunSets {
public:
    explicit RunSets(std::size_t count) : parent_(count) {
        std::iota(parent_.begin(), parent_.end(), 0);
    }
    int Root(int run) {
        while (parent_[std::size_t(run)] != run) {
            parent_[std::size_t(run)] = parent_[std::size_t(parent_[std::size_t(run)])];
            run = parent_[std::size_t(run)];
        }
        return run;
    }
    void Join(int a, int b) {
        a = Root(a), b = Root(b);
        if (a != b)
            parent_[std::size_t(std::max(a, b))] = std::min(a, b);
    }

private:
    std::vector<int> parent_;
};
