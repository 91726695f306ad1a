/*
 * Polls the top-level windows every 10 ms from the event loop, which a modal box keeps running
 * while its caller waits for the answer.
 */
#include "support/ErrorBoxCatcher.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

ErrorBoxCatcher::ErrorBoxCatcher() {
    connect(&timer_, &QTimer::timeout, this, [this] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                Texts << box->text();
                QCOMPARE(box->icon(), QMessageBox::Critical);
                box->accept();
            }
    });
    timer_.start(10);
}
