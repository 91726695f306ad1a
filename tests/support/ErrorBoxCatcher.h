#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

// Answers every error box with OK, as a user would, and remembers what each said. Fails the
// test when a box is not the standard error box with its critical icon.
class ErrorBoxCatcher : public QObject {
public:
    ErrorBoxCatcher();
    QStringList Texts;

private:
    QTimer timer_;
};
