#pragma once

#include "support/ErrorBoxCatcher.h"
#include "support/FileSizeLimit.h"
#include "support/PermissionsEnforced.h"
#include "ui/MainForm.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

// Starts the colouring program on the program folder and waits until its window is shown.
std::unique_ptr<TMainForm> StartProgram(const QString& programDir, QSize screen = {1024, 768},
                                        const QStringList& arguments = {});

QByteArray ReadAll(const QString& path);
void WriteAll(const QString& path, const QByteArray& bytes);
