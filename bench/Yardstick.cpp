#include "Yardstick.h"

#include "Stopwatch.h"

void ReportAgainst(benchmark::State& state, const std::string& name,
                   const std::vector<double>& workMs, const std::vector<double>& yardstickMs) {
    const double yardstick = Median(yardstickMs);
    state.counters[name + "_ms"] = yardstick;
    state.counters["x_" + name] = yardstick > 0 ? Median(workMs) / yardstick : 0;
}
