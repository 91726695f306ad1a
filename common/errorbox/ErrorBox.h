#pragma once

#include <QString>

#include <exception>
#include <utility>

class QWidget;

// The standard error box: critical icon, the message, OK.
void ShowErrorBox(QWidget* parent, const QString& message);

// Runs an event handler so that no exception reaches the event loop. Returns false when the
// handler failed, after its error has been shown.
template <class Handler> bool RunHandler(QWidget* parent, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const std::exception& error) {
        ShowErrorBox(parent, QString::fromUtf8(error.what()));
    }
    return false;
}
