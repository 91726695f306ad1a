/*
 * Prepares the application, chooses the settings file and runs the window until the program ends.
 * The session and the window are made inside RunHandler, and when that reports failure the program
 * returns 1 without entering the event loop.
 */
#include "window/RunSettings.h"

#include "document/SettingsSession.h"
#include "errorbox/ErrorBox.h"
#include "translations/ProgramTranslations.h"
#include "window/SettingsWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QProcessEnvironment>
#include <QScreen>

#include <memory>

int RunSettings(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pinsola-settings"));
    // Has to come before the translate calls below, which look their text up at once.
    InstallProgramTranslations(QStringLiteral("pinsola-settings"));
    QApplication::setApplicationDisplayName(
        QApplication::translate("RunSettings", "Pinsola Settings"));
    QApplication::setApplicationVersion(QStringLiteral(PINSOLA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("example.pinsola.Settings"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("example.pinsola.Settings")));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QApplication::translate("RunSettings", "Sets Pinsola's options, with a control for each."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption file(
        QStringLiteral("file"),
        QApplication::translate("RunSettings",
                                "Edit the settings file at PATH instead of the one Pinsola reads."),
        QStringLiteral("PATH"));
    parser.addOption(file);
    // Ends the program itself for --help, --version or an option it does not know.
    parser.process(app);

    SettingsTarget target;
    // A relative PATH counts from the current folder, and the usual search for the file is
    // skipped.
    if (parser.isSet(file))
        target.File = QDir::current().absoluteFilePath(parser.value(file));
    else
        target = ResolveSettingsTarget(QApplication::applicationDirPath() + QLatin1Char('/'),
                                       QProcessEnvironment::systemEnvironment());

    // Declared after app, so that the window is destroyed before the application object.
    std::unique_ptr<SettingsWindow> window;
    const bool opened = RunHandler(nullptr, [&] {
        window = std::make_unique<SettingsWindow>(std::make_unique<SettingsSession>(target),
                                                  QGuiApplication::primaryScreen()->size());
    });
    if (!opened)
        return 1;
    window->show();
    return app.exec();
}
