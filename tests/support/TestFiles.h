#pragma once

#include <QByteArray>
#include <QString>

// A file's bytes; empty when it does not open.
QByteArray ReadAll(const QString& path);
// Writes the file whole; fails the test when it cannot.
void WriteAll(const QString& path, const QByteArray& bytes);
