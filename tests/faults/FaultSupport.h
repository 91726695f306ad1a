#pragma once

#include "support/ErrorBoxCatcher.h"
#include "support/FileSizeLimit.h"
#include "support/PermissionsEnforced.h"
#include "support/PinsolaWindow.h"

#include <QByteArray>
#include <QString>

QByteArray ReadAll(const QString& path);
void WriteAll(const QString& path, const QByteArray& bytes);
