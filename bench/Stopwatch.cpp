/*
 * Collects timings of two workloads in alternation, reduces lists of timings to a median or
 * minimum, and times a memset as a reference. Both reductions give 0 for an empty list.
 */
#include "Stopwatch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>

InTurns TimeInTurns(int repeats, const std::function<void()>& prepareFirst,
                    const std::function<void()>& first, const std::function<void()>& prepareSecond,
                    const std::function<void()>& second) {
    InTurns times;
    for (int i = 0; i < repeats; ++i) {
        prepareFirst();
        times.FirstMs.push_back(MillisecondsOf(first));
        prepareSecond();
        times.SecondMs.push_back(MillisecondsOf(second));
    }
    return times;
}

// Takes a copy because nth_element reorders it.
double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1)
        return *middle;
    // Everything before middle is no larger, so its maximum is the other central value: 4, 1, 3, 2
    // gives (3 + 2) / 2 = 2.5.
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

double Minimum(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

// Touched once here, so that no timing pays for the first page faults.
MemsetReference::MemsetReference(qsizetype bytes) : bytes_(std::size_t(bytes), 1) {}

double MemsetReference::Milliseconds() {
    ++value_;
    return MillisecondsOf([this] {
        // The clobber keeps the compiler from dropping a memset whose result is never read.
        std::memset(bytes_.data(), value_, bytes_.size());
        benchmark::ClobberMemory();
    });
}
