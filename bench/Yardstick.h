#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// Shows beside a benchmark's time the median time of a yardstick measured in the same run,
// interleaved with the work, and the ratio of the two medians: "<name>_ms" and "x_<name>".
void ReportAgainst(benchmark::State& state, const std::string& name,
                   const std::vector<double>& workMs, const std::vector<double>& yardstickMs);
