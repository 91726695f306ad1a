/*
 * Registers Google Benchmark timings of three flood fills, the program's own and two baselines, on
 * every fill case at two screen sizes. Each variant makes its input and hands a fill function to
 * TimeFill, which clocks it by hand with a memset yardstick beside it. A baseline gets that far
 * only if its pixels match FloodFill's.
 */
#include "OpenCvFill.h"
#include "PlainSpanFill.h"
#include "Stopwatch.h"
#include "Yardstick.h"
#include "fill/FloodFill.h"
#include "support/FillCases.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// Two colours that no input holds: each fill repaints exactly the area the first one painted.
constexpr TColor Alternating[] = {0x0000FF, 0x00FF00};

using FillFunction = std::function<void(QImage&, int, int, TColor)>;

// The image is not reset between iterations, so each fill paints over the last one. The colours
// take turns (red for fills 0 and 2, green for 1 and 3) because a fill in the colour already there
// would have nothing to change.
void TimeFill(benchmark::State& state, FillInput& input, const FillFunction& fill) {
    MemsetReference memset(input.Image.sizeInBytes());
    Yardstick yardstick("memset", [&] { return memset.Milliseconds(); });
    std::size_t fills = 0;
    for (auto _ : state) {
        const TColor color = Alternating[fills++ % 2];
        const double ms =
            MillisecondsOf([&] { fill(input.Image, input.Click.x(), input.Click.y(), color); });
        // The library takes seconds: 16 ms is passed as 0.016.
        state.SetIterationTime(ms / 1000);
        yardstick.Record(ms);
    }
    yardstick.Report(state);
}

void Fill(benchmark::State& state, FillCase kind, int width, int height) {
    FillInput input = MakeFillCase(kind, width, height);
    // One filler for all the fills, as the drawing area keeps one.
    FloodFiller filler;
    QRect changed;
    TimeFill(state, input, [&](QImage& image, int x, int y, TColor color) {
        changed = filler.Fill(image, x, y, color);
    });
    // This is the area of the rectangle the last fill returned, not a count of repainted pixels:
    // 100 x 50 reports 5000. The double keeps the product from overflowing an int.
    state.counters["changed_px"] = double(changed.width()) * changed.height();
}

// A baseline, checked first to paint exactly what the program's fill paints.
void Baseline(benchmark::State& state, FillCase kind, int width, int height,
              const FillFunction& fill) {
    FillInput input = MakeFillCase(kind, width, height);
    // Both trial fills work on deep copies, so the timed run still starts from the untouched
    // input.
    QImage theirs = input.Image.copy();
    QImage ours = input.Image.copy();
    fill(theirs, input.Click.x(), input.Click.y(), Alternating[0]);
    FloodFill(ours, input.Click.x(), input.Click.y(), Alternating[0]);
    if (theirs != ours) {
        state.SkipWithError("the baseline paints other pixels than the program's fill");
        // SkipWithError does not leave the function, so the return is what keeps the timing from
        // running.
        return;
    }
    TimeFill(state, input, fill);
}

void PlainFill(benchmark::State& state, FillCase kind, int width, int height) {
    Baseline(state, kind, width, height, PlainSpanFill);
}

void OpenCvFill(benchmark::State& state, FillCase kind, int width, int height) {
    Baseline(state, kind, width, height, OpenCvFloodFill);
}

void RegisterFills() {
    const std::pair<const char*, void (*)(benchmark::State&, FillCase, int, int)> variants[] = {
        {"fill", Fill}, {"plain_span_fill", PlainFill}, {"opencv_flood_fill", OpenCvFill}};
    for (const auto& [prefix, run] : variants)
        for (const QSize size : {QSize(1920, 1080), QSize(3840, 2160)})
            for (const FillCase kind : AllFillCases) {
                const QString name = QStringLiteral("%1/%2/%3x%4")
                                         .arg(QLatin1String(prefix), FillCaseName(kind))
                                         .arg(size.width())
                                         .arg(size.height());
                benchmark::RegisterBenchmark(qPrintable(name), run, kind, size.width(),
                                             size.height())
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
            }
}

// RegisterFills returns nothing, so the comma supplies the value; initialising the constant is
// what runs the registration.
const bool registered = (RegisterFills(), true);

} // namespace
