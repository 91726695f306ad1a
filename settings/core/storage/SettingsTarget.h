#pragma once

#include <QProcessEnvironment>
#include <QString>

// The settings file the program edits, and where its values come from while it does not exist.
struct SettingsTarget {
    QString File;
    // The file Pinsola reads now in its place; empty: the shipped defaults.
    QString ReadFrom;
};

// Installed, the user's own file, read first once it exists, which until then takes its values
// from the file Pinsola reads instead; portable, the file beside the program. programDir is the
// program's folder, ending in "/".
SettingsTarget ResolveSettingsTarget(const QString& programDir, const QProcessEnvironment& env);
