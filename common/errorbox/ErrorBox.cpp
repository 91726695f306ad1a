/*
 * Shows a modal critical message box titled with the application's name.
 */
#include "errorbox/ErrorBox.h"

#include <QCoreApplication>
#include <QMessageBox>

void ShowErrorBox(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, QCoreApplication::applicationName(), message, QMessageBox::Ok);
}
