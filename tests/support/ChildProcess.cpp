/*
 * Starts the child with the marking variable set, waits for it and collects its output.
 */
#include "support/ChildProcess.h"

#include <QProcess>

ChildOutcome RunChild(const QString& program, const char* variable, const QStringList& arguments,
                      QProcessEnvironment environment) {
    environment.insert(QString::fromLatin1(variable), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(program, arguments);
    ChildOutcome outcome;
    outcome.Finished = child.waitForFinished();
    // A crash gives -1. Check Finished first: after a failed start or a timeout the exit code
    // means nothing.
    outcome.ExitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    outcome.Out = child.readAllStandardOutput();
    outcome.Err = child.readAllStandardError();
    return outcome;
}
