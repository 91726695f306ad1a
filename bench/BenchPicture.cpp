/*
 * Registers Google Benchmark timings for a drawing area of fixed size: drawing a template from its
 * file, and pressing the next-picture arrow. Both do their setup before the loop, clock only the
 * work itself, and then record that time with two yardsticks, which report once the loop has
 * ended.
 */
#include "ArrowPress.h"
#include "ReadAndMemset.h"
#include "Stopwatch.h"
#include "Yardstick.h"
#include "drawing/DrawingArea.h"
#include "support/FillCases.h"

#include <QImageWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The drawing area of a 3840 x 2160 screen: the palette strip and the arrow bar take the rest.
constexpr int AreaWidth = 3730;
constexpr int AreaHeight = 2103;
// Three bytes a pixel without row padding: 3730 x 2103 x 3 = 23,532,570.
constexpr qsizetype AreaBytes = qsizetype(AreaWidth) * AreaHeight * 3;

// A template read from its file, fitted, stretched and framed.
void DrawTemplate(benchmark::State& state, int pictureWidth, int pictureHeight) {
    const QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/picture.bmp");
    const QImage picture = MakeFillCase(FillCase::GridCell, pictureWidth, pictureHeight).Image;
    DrawingArea area;
    // Once untimed: the program draws into an area that already has its size.
    if (!QImageWriter(path, "bmp").write(picture) ||
        !area.LoadTemplate(path, AreaWidth, AreaHeight)) {
        state.SkipWithError("cannot write and read back the picture");
        return;
    }
    MemsetReference memset(AreaBytes);
    ReadAndMemset readAndMemset(path, AreaBytes);
    Yardstick memsetYardstick("memset", [&] { return memset.Milliseconds(); });
    Yardstick readMemsetYardstick("read_memset", [&] { return readAndMemset.Milliseconds(); });
    for (auto _ : state) {
        const double ms = MillisecondsOf([&] { area.LoadTemplate(path, AreaWidth, AreaHeight); });
        state.SetIterationTime(ms / 1000);
        // The iteration's time is already set by hand, so whatever the yardsticks do here does not
        // count towards it.
        memsetYardstick.Record(ms);
        readMemsetYardstick.Record(ms);
    }
    memsetYardstick.Report(state);
    readMemsetYardstick.Report(state);
}

// Save the work copy and frame, move to the next picture, read its template, fit and draw it.
void PressArrow(benchmark::State& state) {
    ArrowPressRig rig(AreaWidth, AreaHeight);
    // The plain file lies in the rig's own folder, so both write to the same file system. The rig
    // is declared first and so outlives it, keeping the folder in place.
    PlainWriteRead plain(rig.Folder(), rig.FileBytes());
    MemsetReference memset(AreaBytes);
    Yardstick writeRead("write_read", [&] { return plain.Milliseconds(); });
    Yardstick memsetYardstick("memset", [&] { return memset.Milliseconds(); });
    for (auto _ : state) {
        // This must come before every press and off the clock: a press saves a work copy, and one
        // left over would be shown in place of the template.
        rig.PrepareNextPress();
        const double ms = MillisecondsOf([&] { rig.Press(); });
        state.SetIterationTime(ms / 1000);
        writeRead.Record(ms);
        memsetYardstick.Record(ms);
    }
    writeRead.Report(state);
    memsetYardstick.Report(state);
}

void RegisterPictures() {
    // One picture is smaller than the area both ways and the other larger, so both enlarging and
    // shrinking are timed.
    for (const QSize picture : {QSize(2400, 1800), QSize(7680, 4320)}) {
        const QString name = QStringLiteral("draw/%1x%2/into/%3x%4")
                                 .arg(picture.width())
                                 .arg(picture.height())
                                 .arg(AreaWidth)
                                 .arg(AreaHeight);
        benchmark::RegisterBenchmark(qPrintable(name), DrawTemplate, picture.width(),
                                     picture.height())
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    const QString name = QStringLiteral("navigate/%1x%2").arg(AreaWidth).arg(AreaHeight);
    benchmark::RegisterBenchmark(qPrintable(name), PressArrow)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// As the constant is initialised, the call before the comma registers the benchmarks.
const bool registered = (RegisterPictures(), true);

} // namespace
