/*
 * Carries a command line through to an exit status. Help, version and usage errors are answered at
 * once; for an import, the settings the user left empty are filled in and then moved into either
 * the terminal loop or the window. Written templates are reported on stdout and the rest on
 * stderr, so a script can read the results alone.
 */
#include "cli/RunImport.h"

#include "cli/CommandLine.h"
#include "cli/DefaultArea.h"
#include "errorbox/ErrorBox.h"
#include "gui/ImportWindow.h"
#include "paths/ProgramPaths.h"
#include "sources/SvgRenderChild.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

#include <unistd.h>

namespace {

// Flushed line by line, so that output sent to a pipe or file appears as it happens and keeps its
// order with the other stream.
void Print(std::FILE* stream, const QString& line) {
    std::fprintf(stream, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stream);
}

// Gives 1 when any input failed and 0 otherwise; a failure does not by itself end the loop. The
// number of inputs is read before the settings are moved into the job.
int RunInTerminal(ImportSettings settings) {
    // Progress is for a person watching several inputs, not for a script reading the output.
    const bool showProgress = settings.Inputs.size() > 1 && isatty(STDERR_FILENO);
    ImportJob job(std::move(settings), [&](const ImportEvent& event) {
        if (event.What == ImportEvent::Kind::Written)
            Print(stdout, event.Line());
        else if (event.What != ImportEvent::Kind::Progress || showProgress)
            Print(stderr, event.Line());
    });
    // Each call does a part of the work and reports through the callback above, until it returns
    // false.
    while (job.Step()) {
    }
    return job.FailedCount() > 0 ? 1 : 0;
}

} // namespace

int RunImport(const QStringList& arguments, bool window) {
    try {
        CommandLine command = ParseCommandLine(arguments);
        // Every action but Import returns from inside the switch, so help, version and usage
        // errors never look up folders or the screen.
        switch (command.Action) {
        case CommandLine::Action::Help:
            std::fputs(command.Help.toLocal8Bit().constData(), stdout);
            return 0;
        case CommandLine::Action::Version:
            Print(stdout,
                  QStringLiteral("pinsola-import %1").arg(QCoreApplication::applicationVersion()));
            return 0;
        case CommandLine::Action::BadUsage: {
            const QString text =
                QCoreApplication::translate(
                    "RunImport", "pinsola-import: %1\nTry 'pinsola-import --help' for more.")
                    .arg(command.Problem);
            Print(stderr, text);
            // Started from a file manager, nobody would see the terminal.
            if (window)
                ShowErrorBox(nullptr, text);
            return 2;
        }
        case CommandLine::Action::Import:
            break;
        }
        ImportSettings& settings = command.Settings;
        if (settings.Folder.isEmpty())
            settings.Folder = UserTemplatesFolder(
                ResolveProgramPaths(QCoreApplication::applicationDirPath() + QLatin1Char('/'),
                                    QProcessEnvironment::systemEnvironment()));
        if (settings.Picture.Area.isEmpty())
            settings.Picture.Area = DefaultDrawingArea();
        settings.SvgRenderProgram = FindSvgRenderProgram(QCoreApplication::applicationDirPath());
        return window ? RunImportWindow(std::move(settings)) : RunInTerminal(std::move(settings));
    } catch (const std::exception& error) {
        Print(stderr,
              QStringLiteral("pinsola-import: %1").arg(QString::fromLocal8Bit(error.what())));
        return 1;
    }
}
