#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (a shutdown, a logout, a terminal's Ctrl+C) reach the event loop as
// Received(): the handler only writes a byte to a pipe, so that every file the program touches
// is touched in the loop.
class EndingSignals : public QObject {
    Q_OBJECT
public:
    EndingSignals();
    ~EndingSignals() override;

signals:
    void Received();

private:
    QSocketNotifier* notifier_ = nullptr;
};
