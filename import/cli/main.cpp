/*
 * Decides between window and terminal from the raw arguments, because the platform and the
 * application's class both depend on it and must be settled before the Qt application exists.
 * Translations are installed before RunImport, which translates the option texts as it reads the
 * command line.
 */
#include "cli/CommandLine.h"
#include "cli/Display.h"
#include "cli/RunImport.h"
#include "translations/ProgramTranslations.h"
#include "version/ProgramVersion.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[]) {
    const bool window = WantsWindow(argc, argv);
    bool offScreenAsked = false;
    if (window)
        offScreenAsked = FallBackOffScreen();
    else
        DrawOffScreenWithoutDisplay();
    // The same screen size in logical pixels as Pinsola sees.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // The outcome window is made of widgets, which need QApplication; the terminal run needs only
    // QGuiApplication, for the screen size and drawing.
    const std::unique_ptr<QGuiApplication> app =
        window ? std::make_unique<QApplication>(argc, argv)
               : std::make_unique<QGuiApplication>(argc, argv);
    if (window && !DisplayOpened(offScreenAsked)) {
        std::fputs("pinsola-import: --gui needs a display, and none could be opened\n", stderr);
        return 2;
    }
    QCoreApplication::setApplicationName(QStringLiteral("pinsola-import"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PINSOLA_VERSION));
    InstallProgramTranslations(QStringLiteral("pinsola-import"));
    return RunImport(QCoreApplication::arguments(), window);
}
