// save-as-you-go-bench: how soon a click's fill is on screen with saving as you go and without,
// as a ratio measured in one run. The save must come after the repaint, so the ratio stays
// near 1 however long the save takes; the time to the end of the click shows the save itself.

#include "support/FillCases.h"
#include "ui/MainForm.h"
#include "Stopwatch.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

constexpr QSize Screen{1920, 1080};
constexpr int Clicks = 30;

// Notes when a widget is first painted after being armed.
class PaintWatch : public QObject {
public:
    void Arm() { painted.reset(); }
    std::optional<Clock::time_point> painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted)
            painted = Clock::now();
        return false;
    }
};

// A program folder with one open picture and the given settings, and the program on it.
struct Program {
    QTemporaryDir dir;
    std::unique_ptr<TMainForm> form;
    PaintWatch watch;
    std::vector<double> shownMs;
    std::vector<double> clickMs;

    explicit Program(const QByteArray& settings) {
        QDir(dir.path()).mkdir("predlohy");
        QDir(dir.path()).mkdir("temp");
        QFile file(dir.filePath("nastaveni.ini"));
        if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size())
            qFatal("cannot write the settings");
        file.close();
        const FillInput open = MakeFillCase(FillCase::OpenArea, 1600, 1000);
        if (!QImageWriter(dir.filePath("predlohy/open.bmp"), "bmp").write(open.image))
            qFatal("cannot write the picture");
        form = std::make_unique<TMainForm>(StartupParams{dir.path() + "/", {}, Screen});
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the window does not show");
        form->findChild<QWidget*>("Image1")->installEventFilter(&watch);
    }

    // One fill of the whole picture in the next colour.
    void Click(int i) {
        QWidget* palette = form->findChild<QWidget*>("PaintBox1");
        QTest::mouseClick(palette, Qt::LeftButton, {}, {10 + 60 * (i % 2), 150});
        QCoreApplication::processEvents();
        watch.Arm();
        const auto start = Clock::now();
        QTest::mouseClick(form->findChild<QWidget*>("Image1"), Qt::LeftButton, {}, {900, 500});
        const auto clicked = Clock::now();
        while (!watch.painted)
            QCoreApplication::processEvents();
        shownMs.push_back(
            std::chrono::duration<double, std::milli>(*watch.painted - start).count());
        clickMs.push_back(std::chrono::duration<double, std::milli>(clicked - start).count());
    }
};

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Program plain("");
    Program saving("ukladat_prubezne=1\n");
    // Interleaved, so that both meet the same machine.
    for (int i = 0; i < Clicks; ++i) {
        plain.Click(i);
        saving.Click(i);
    }
    const double without = Median(plain.shownMs);
    const double with = Median(saving.shownMs);
    std::printf("fill on screen: without_ms=%.2f with_ms=%.2f ratio=%.2f\n", without, with,
                with / without);
    std::printf("whole click:    without_ms=%.2f with_ms=%.2f (the save after the repaint)\n",
                Median(plain.clickMs), Median(saving.clickMs));
    return 0;
}
