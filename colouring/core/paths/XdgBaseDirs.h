#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The freedesktop base directories as env sets them. A variable that is unset, empty or not an
// absolute path takes its default under HOME; relative entries of XDG_CONFIG_DIRS are skipped.
// Folder paths carry no trailing "/".
struct XdgBaseDirs {
    QString ConfigHome;
    QStringList ConfigDirs;
    QString DataHome;
    QString StateHome;
};

XdgBaseDirs ResolveXdgBaseDirs(const QProcessEnvironment& env);
