#include "ui/RunPinsola.h"

#include "errorbox/ErrorBox.h"
#include "paths/ProgramPaths.h"
#include "translations/ProgramTranslations.h"
#include "ui/EndingSignals.h"
#include "ui/MainForm.h"
#include "ui/RaiseRequests.h"
#include "workfolder/WorkFolderLock.h"

#include <QApplication>
#include <QDir>
#include <QProcessEnvironment>
#include <QScreen>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

// The arguments after the program's name, exactly as the process received them.
QStringList ProgramArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// A line for the terminal that started the program, in the user's language.
void TellTerminal(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// Only a terminal shows this; on the desktop, the window coming to the front says it.
void ReportSecondStart(const QString& workDir, bool raised) {
    const QString text =
        raised ? QCoreApplication::translate(
                     "RunPinsola",
                     "pinsola: already running on the work folder %1; its window was brought "
                     "to the front")
               : QCoreApplication::translate(
                     "RunPinsola", "pinsola: already running on the work folder %1; it did not "
                                   "answer");
    TellTerminal(text.arg(QDir::toNativeSeparators(workDir)));
}

// The start goes on without the lock, as it would on a folder that cannot hold one.
void ReportUnlockedStart(const QString& workDir) {
    TellTerminal(QCoreApplication::translate("RunPinsola",
                                             "pinsola: the work folder %1 cannot be locked; a "
                                             "second Pinsola will not be kept off it")
                     .arg(QDir::toNativeSeparators(workDir)));
}

// Without a folder of the user's own for the socket, a second start cannot bring this one's
// window to the front; it still leaves the work folder alone.
void ReportNoRaise() {
    TellTerminal(QCoreApplication::translate(
        "RunPinsola", "pinsola: no private folder for the socket (XDG_RUNTIME_DIR is not set); a "
                      "second start will not bring this window to the front"));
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
    InstallProgramTranslations(QStringLiteral("pinsola"));

    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const StartupParams params{
        StartupPaths(QApplication::applicationDirPath() + QLatin1Char('/'), environment),
        ProgramArguments(argc, argv), QGuiApplication::primaryScreen()->size()};

    // One program per work folder, in either mode: a second would empty the first one's work, or
    // write over it. The lock is taken before anything in the folder changes.
    const QString& workDir = params.Paths.WorkDir;
    const WorkFolderLock lock(workDir);
    const QString socketName = RaiseSocketName(workDir, environment);
    if (lock.Result() == WorkFolderLock::Outcome::HeldElsewhere) {
        ReportSecondStart(workDir, AskToRaise(socketName));
        return 0;
    }
    std::optional<RaiseServer> raiser;
    if (lock.Result() != WorkFolderLock::Outcome::Taken)
        ReportUnlockedStart(workDir);
    else if (socketName.isEmpty())
        ReportNoRaise();
    else
        raiser.emplace(socketName);

    std::unique_ptr<TMainForm> form;
    const bool started = RunHandler(nullptr, [&] { form = std::make_unique<TMainForm>(params); });
    if (!started)
        return 0;
    if (raiser)
        raiser->SetWindow(form.get());
    // An ending session closes the window as the user would, with the same save, and ends.
    const EndingSignals ending;
    QObject::connect(&ending, &EndingSignals::Received, form.get(), [&form] {
        form->close();
        QCoreApplication::quit();
    });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, form.get(),
                     [&form] { form->SaveForSessionEnd(); });
    form->ShowAtStart();
    app.exec();
    return 0;
}
