// save-as-you-go-bench: how soon a click's fill is on screen with saving as you go and without,
// as a ratio measured in one run. The save must come after the repaint, so the ratio stays
// near 1 however long the save takes; the time to the end of the click shows the save itself.

#include "Stopwatch.h"
#include "support/FillCases.h"
#include "ui/MainForm.h"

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
    void Arm() { Painted.reset(); }
    std::optional<Clock::time_point> Painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !Painted)
            Painted = Clock::now();
        return false;
    }
};

// A program folder with one open picture and the given settings, and the program on it.
struct Program {
    QTemporaryDir Dir;
    std::unique_ptr<TMainForm> Form;
    PaintWatch Watch;
    std::vector<double> ShownMs;
    std::vector<double> ClickMs;

    explicit Program(const QByteArray& settings) {
        QDir(Dir.path()).mkdir("predlohy");
        QDir(Dir.path()).mkdir("temp");
        QFile file(Dir.filePath("nastaveni.ini"));
        if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size())
            qFatal("cannot write the settings");
        file.close();
        const FillInput open = MakeFillCase(FillCase::OpenArea, 1600, 1000);
        if (!QImageWriter(Dir.filePath("predlohy/open.bmp"), "bmp").write(open.Image))
            qFatal("cannot write the picture");
        Form = std::make_unique<TMainForm>(
            StartupParams{StartupPaths(Dir.path() + "/", {}), {}, Screen});
        Form->show();
        if (!QTest::qWaitForWindowExposed(Form.get()))
            qFatal("the window does not show");
        Form->findChild<QWidget*>("Image1")->installEventFilter(&Watch);
    }

    // One fill of the whole picture in the next colour.
    void Click(int i) {
        QWidget* palette = Form->findChild<QWidget*>("PaintBox1");
        QTest::mouseClick(palette, Qt::LeftButton, {}, {10 + 60 * (i % 2), 150});
        QCoreApplication::processEvents();
        Watch.Arm();
        const auto start = Clock::now();
        QTest::mouseClick(Form->findChild<QWidget*>("Image1"), Qt::LeftButton, {}, {900, 500});
        const auto clicked = Clock::now();
        while (!Watch.Painted)
            QCoreApplication::processEvents();
        ShownMs.push_back(
            std::chrono::duration<double, std::milli>(*Watch.Painted - start).count());
        ClickMs.push_back(std::chrono::duration<double, std::milli>(clicked - start).count());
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
    const double without = Median(plain.ShownMs);
    const double with = Median(saving.ShownMs);
    std::printf("fill on screen: without_ms=%.2f with_ms=%.2f ratio=%.2f\n", without, with,
                with / without);
    std::printf("whole click:    without_ms=%.2f with_ms=%.2f (the save after the repaint)\n",
                Median(plain.ClickMs), Median(saving.ClickMs));
    return 0;
}
