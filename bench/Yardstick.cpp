/*
 * Collects work timings, runs the reference measurement as its time budget allows, and reports
 * both as benchmark counters.
 */
#include "Yardstick.h"

#include "Stopwatch.h"

#include <utility>

Yardstick::Yardstick(std::string name, std::function<double()> measureMs)
    : name_(std::move(name)), measureMs_(std::move(measureMs)) {}

void Yardstick::Record(double workMs) {
    workMs_.push_back(workMs);
    workTotal_ += workMs;
    // The first call always measures. With work at 2 ms and the yardstick at 5, calls 1, 3 and 5
    // do.
    if (yardstickTotal_ <= workTotal_) {
        yardstickMs_.push_back(measureMs_());
        yardstickTotal_ += yardstickMs_.back();
    }
}

void Yardstick::Report(benchmark::State& state) const {
    const double yardstick = Median(yardstickMs_);
    state.counters[name_ + "_ms"] = yardstick;
    state.counters["x_" + name_] = yardstick > 0 ? Median(workMs_) / yardstick : 0;
}
