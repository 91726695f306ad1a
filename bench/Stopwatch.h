#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

template <class Work> double MillisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    std::forward<Work>(work)();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Two pieces of work timed in turns, each after its own untimed preparation, so that both meet
// the same load of a shared machine.
struct InTurns {
    std::vector<double> FirstMs;
    std::vector<double> SecondMs;
};
InTurns TimeInTurns(int repeats, const std::function<void()>& prepareFirst,
                    const std::function<void()>& first, const std::function<void()>& prepareSecond,
                    const std::function<void()>& second);

double Median(std::vector<double> values);
double Minimum(const std::vector<double>& values);

// Clearing as many bytes as the timed image holds: the machine's own measure of memory speed.
class MemsetReference {
public:
    explicit MemsetReference(qsizetype bytes);
    double Milliseconds();

private:
    std::vector<unsigned char> bytes_;
    unsigned char value_ = 0;
};
