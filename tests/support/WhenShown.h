#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Calls act with the program's top-level window of type Window once it shows, looking again
// every 10 ms until then: for a test whose child process runs a program's entry point.
template <class Window> void WhenShown(std::function<void(Window&)> act) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) {
            act(*window);
            return;
        }
    }
    QTimer::singleShot(10, [act = std::move(act)] { WhenShown<Window>(act); });
}
