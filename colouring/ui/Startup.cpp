/*
 * Sets up Qt, builds the main form, shows it full screen and runs the event loop, returning 0 even
 * when the form could not be built.
 */
#include "Startup.h"

#include "ErrorBox.h"
#include "MainForm.h"

#include <QApplication>
#include <QScreen>

#include <memory>

int RunPinsola(int argc, char* argv[]) {
    // Whole device pixels per picture pixel, so a scaled screen never blurs the drawing.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pinsola"));

    // Declared after app, so that the form is destroyed while the application object still exists.
    std::unique_ptr<TMainForm> form;
    const bool started = RunHandler(nullptr, [&] {
        StartupParams params;
        params.ProgramDir = QApplication::applicationDirPath() + QLatin1Char('/');
        // Qt has already taken its own options out of this list; mid(1) drops the program's name.
        params.Arguments = QApplication::arguments().mid(1);
        params.Screen = QGuiApplication::primaryScreen()->size();
        form = std::make_unique<TMainForm>(params);
    });
    if (!started)
        return 0;
    form->showFullScreen();
    app.exec();
    return 0;
}
