/*
 * Shows a critical message box and returns once it is closed.
 */
#include "ErrorBox.h"

#include <QMessageBox>

void ShowErrorBox(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, QStringLiteral("Chromik"), message, QMessageBox::Ok);
}
