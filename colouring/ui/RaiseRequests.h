#pragma once

#include <QDir>
#include <QLocalServer>
#include <QPointer>
#include <QProcessEnvironment>
#include <QString>
#include <QWidget>

// A second start on a work folder in use asks the program using it, over a local socket named
// after the folder, to bring its window to the front.

// The socket's path for workDir: in the user's runtime folder where env names one, else in a
// folder of the user's own under tempDir ("pinsola-" and the user's number), made for it with
// mode 0700. Empty when that folder is a link, another user's, or open to others: no other user
// may take the name first.
QString RaiseSocketName(const QString& workDir, const QProcessEnvironment& env,
                        const QString& tempDir = QDir::tempPath());

// Asks the program listening at name to bring its window to the front, waiting a moment for its
// answer; false when it could not be reached or did not answer in time.
bool AskToRaise(const QString& name);

// Listens at name while it lives and brings the window to the front at each request; what a
// request holds is never read. A socket left by a run that was killed is taken over.
class RaiseServer : public QObject {
public:
    explicit RaiseServer(const QString& name);
    void SetWindow(QWidget* window) { window_ = window; }

private:
    void Answer();

    QLocalServer server_;
    QPointer<QWidget> window_;
};
