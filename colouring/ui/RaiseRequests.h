#pragma once

#include <QLocalServer>
#include <QPointer>
#include <QProcessEnvironment>
#include <QString>
#include <QWidget>

// A second start on a work folder in use asks the program using it, over a local socket named
// after the folder, to bring its window to the front.

// The socket's name for workDir: in the user's runtime folder where env names one, so that no
// other user can take it, else in the temporary folder.
QString RaiseSocketName(const QString& workDir, const QProcessEnvironment& env);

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
