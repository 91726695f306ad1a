#include "ui/RunPinsola.h"

#include "errorbox/ErrorBox.h"
#include "ui/MainForm.h"

#include <QApplication>
#include <QProcessEnvironment>
#include <QScreen>

#include <memory>

namespace {

// The arguments after the program's name, exactly as the process received them.
QStringList ProgramArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int RunPinsola(int argc, char* argv[]) {
    // Whole device pixels per picture pixel, so a scaled screen never blurs the drawing.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // Qt sees the program's name alone: it would act on its own options (-style, -reverse,
    // -platform, ...) and take them out of the arguments that choose the mode.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("Pinsola"));

    std::unique_ptr<TMainForm> form;
    const bool started = RunHandler(nullptr, [&] {
        StartupParams params;
        params.ProgramDir = QApplication::applicationDirPath() + QLatin1Char('/');
        params.Arguments = ProgramArguments(argc, argv);
        params.Screen = QGuiApplication::primaryScreen()->size();
        params.Environment = QProcessEnvironment::systemEnvironment();
        form = std::make_unique<TMainForm>(params);
    });
    if (!started)
        return 0;
    form->ShowAtStart();
    app.exec();
    return 0;
}
