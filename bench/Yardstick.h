#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

// A reference timing taken in the same run as the work, interleaved with it: often enough for a
// median, but never for longer in all than the work itself, so a fast fill is not drowned in
// memsets. Reports its median as "<name>_ms" and the ratio of the medians as "x_<name>".
class Yardstick {
public:
    Yardstick(std::string name, std::function<double()> measureMs);

    // Records one timing of the work, and takes the yardstick's when it is due.
    void Record(double workMs);
    void Report(benchmark::State& state) const;

private:
    std::string name_;
    std::function<double()> measureMs_;
    std::vector<double> workMs_;
    std::vector<double> yardstickMs_;
    double workTotal_ = 0;
    double yardstickTotal_ = 0;
};
