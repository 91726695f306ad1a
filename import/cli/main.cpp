#include "cli/CommandLine.h"
#include "cli/DefaultArea.h"
#include "cli/RunImport.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[]) {
    const bool window = WantsWindow(argc, argv);
    if (!window)
        DrawOffScreenWithoutDisplay();
    // The same screen size in logical pixels as Pinsola sees.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    const std::unique_ptr<QGuiApplication> app =
        window ? std::make_unique<QApplication>(argc, argv)
               : std::make_unique<QGuiApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pinsola-import"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PINSOLA_VERSION));
    return RunImport();
}
