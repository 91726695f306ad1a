#pragma once

#include "linefile/Settings.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Settings files that try the line rules, each with a name for a data table.
struct NamedSettingsFile {
    const char* Name;
    QByteArray Bytes;
};
QList<NamedSettingsFile> TrickySettingsFiles();

// The shipped settings file, as the build copies it.
QByteArray ShippedSettingsFile();

// Printable state for QCOMPARE.
char* toString(const SettingsState& state);
