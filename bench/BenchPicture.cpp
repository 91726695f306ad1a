#include "ArrowPress.h"
#include "DrawingArea.h"
#include "FillCases.h"
#include "Stopwatch.h"
#include "Yardstick.h"

#include <QImageWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The drawing area of a 3840 x 2160 screen: the palette strip and the arrow bar take the rest.
constexpr int AreaWidth = 3730;
constexpr int AreaHeight = 2103;
constexpr qsizetype AreaBytes = qsizetype(AreaWidth) * AreaHeight * 3;

// A template read from its file, fitted, stretched and framed.
void DrawTemplate(benchmark::State& state, int pictureWidth, int pictureHeight) {
    const QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/picture.bmp");
    const QImage picture = MakeFillCase(FillCase::GridCell, pictureWidth, pictureHeight).image;
    DrawingArea area;
    // Once untimed: the program draws into an area that already has its size.
    if (!QImageWriter(path, "bmp").write(picture) ||
        !area.LoadPicture(path, true, AreaWidth, AreaHeight)) {
        state.SkipWithError("cannot write and read back the picture");
        return;
    }
    MemsetReference memset(AreaBytes);
    std::vector<double> drawMs;
    std::vector<double> memsetMs;
    for (auto _ : state) {
        drawMs.push_back(
            MillisecondsOf([&] { area.LoadPicture(path, true, AreaWidth, AreaHeight); }));
        state.SetIterationTime(drawMs.back() / 1000);
        memsetMs.push_back(memset.Milliseconds());
    }
    ReportAgainst(state, "memset", drawMs, memsetMs);
}

// Save the work copy and frame, move to the next picture, read its template, fit and draw it.
void PressArrow(benchmark::State& state) {
    ArrowPressRig rig(AreaWidth, AreaHeight);
    PlainWriteRead plain(rig.Folder(), rig.FileBytes());
    MemsetReference memset(AreaBytes);
    std::vector<double> pressMs;
    std::vector<double> plainMs;
    std::vector<double> memsetMs;
    for (auto _ : state) {
        rig.PrepareNextPress();
        pressMs.push_back(MillisecondsOf([&] { rig.Press(); }));
        state.SetIterationTime(pressMs.back() / 1000);
        plainMs.push_back(plain.Milliseconds());
        memsetMs.push_back(memset.Milliseconds());
    }
    ReportAgainst(state, "write_read", pressMs, plainMs);
    ReportAgainst(state, "memset", pressMs, memsetMs);
}

void RegisterPictures() {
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

const bool registered = (RegisterPictures(), true);

} // namespace
