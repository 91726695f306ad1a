/*
 * Works out the freedesktop base directories from the given environment, not from the process's
 * own. Each variable counts only when it holds an absolute path; otherwise a default takes its
 * place, under HOME for the user's folders.
 */
#include "paths/XdgBaseDirs.h"

#include <QDir>

namespace {

// Relative and unset values both come out empty, so callers need just one test.
QString AbsoluteOrEmpty(const QString& path) {
    return QDir::isAbsolutePath(path) ? QDir::cleanPath(path) : QString();
}

// Without HOME the defaults fall back to the root folder, as Qt's own home path does.
QString Home(const QProcessEnvironment& env) {
    const QString home = AbsoluteOrEmpty(env.value(QStringLiteral("HOME")));
    return home.isEmpty() ? QDir::rootPath() : home;
}

QString HomeFolder(const QProcessEnvironment& env, const QString& variable,
                   const QString& defaultUnderHome) {
    const QString value = AbsoluteOrEmpty(env.value(variable));
    // Cleaning matters when Home is the root folder: "//.config" becomes "/.config".
    return value.isEmpty() ? QDir::cleanPath(Home(env) + QLatin1Char('/') + defaultUnderHome)
                           : value;
}

QStringList ConfigDirs(const QProcessEnvironment& env) {
    QStringList dirs;
    // An unset variable splits into one empty entry, which is skipped, so the default below
    // applies. Valid entries keep their order, which is the search order.
    for (const QString& entry :
         env.value(QStringLiteral("XDG_CONFIG_DIRS")).split(QLatin1Char(':'))) {
        const QString dir = AbsoluteOrEmpty(entry);
        if (!dir.isEmpty())
            dirs << dir;
    }
    return dirs.isEmpty() ? QStringList{QStringLiteral("/etc/xdg")} : dirs;
}

} // namespace

XdgBaseDirs ResolveXdgBaseDirs(const QProcessEnvironment& env) {
    return {HomeFolder(env, QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral(".config")),
            ConfigDirs(env),
            HomeFolder(env, QStringLiteral("XDG_DATA_HOME"), QStringLiteral(".local/share")),
            HomeFolder(env, QStringLiteral("XDG_STATE_HOME"), QStringLiteral(".local/state"))};
}
