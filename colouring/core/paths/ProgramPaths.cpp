/*
 * Decides between the portable and the installed layout by looking at the executable's folder, and
 * derives every path from that choice. An empty prefix stands for the portable layout throughout.
 * StartupPaths resolves the paths first and then makes the work folder from the result.
 */
#include "paths/ProgramPaths.h"

#include "paths/XdgBaseDirs.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString SettingsName = QStringLiteral("nastaveni.ini");

QString Folder(const QString& path) {
    return QDir::cleanPath(path) + QLatin1Char('/');
}

QString SharedDataDir(const QString& prefix) {
    return Folder(prefix + QStringLiteral("/share/pinsola"));
}

// The installation prefix when programDir is PREFIX/bin/ and PREFIX/share/pinsola/ exists;
// empty otherwise.
QString InstalledPrefix(const QString& programDir) {
    // Cleaning drops the trailing slash, without which fileName() would be empty: "/usr/bin/"
    // becomes "/usr/bin", giving the name "bin" and the prefix "/usr".
    const QFileInfo bin(QDir::cleanPath(programDir));
    if (bin.fileName() != QLatin1String("bin"))
        return {};
    const QString prefix = bin.path();
    return QFileInfo(SharedDataDir(prefix)).isDir() ? prefix : QString();
}

QString FirstExistingFile(const QStringList& files) {
    for (const QString& file : files)
        if (QFileInfo(file).isFile())
            return file;
    // With no file found, the last candidate is named, so files must not be empty.
    return files.back();
}

} // namespace

QStringList InstalledSettingsFiles(const QString& prefix, const QProcessEnvironment& env) {
    const XdgBaseDirs base = ResolveXdgBaseDirs(env);
    // The order matters: EditableSettingsFile takes the first entry as the user's own, and
    // FirstExistingFile falls back to the last, the shared one.
    QStringList files{Folder(base.ConfigHome + QStringLiteral("/pinsola")) + SettingsName};
    for (const QString& dir : base.ConfigDirs)
        files << Folder(dir + QStringLiteral("/pinsola")) + SettingsName;
    files << SharedDataDir(prefix) + SettingsName;
    return files;
}

ProgramPaths ResolveProgramPaths(const QString& programDir, const QProcessEnvironment& env) {
    const QString prefix = InstalledPrefix(programDir);
    // programDir is joined without a separator, so it must already end in "/".
    if (prefix.isEmpty())
        return {programDir + SettingsName, programDir + QStringLiteral("predlohy/"), QString(),
                programDir + QStringLiteral("temp/"), false};
    const XdgBaseDirs base = ResolveXdgBaseDirs(env);
    return {FirstExistingFile(InstalledSettingsFiles(prefix, env)),
            SharedDataDir(prefix) + QStringLiteral("predlohy/"),
            Folder(base.DataHome + QStringLiteral("/pinsola/predlohy")),
            Folder(base.StateHome + QStringLiteral("/pinsola/temp")), true};
}

QString EditableSettingsFile(const QString& programDir, const QProcessEnvironment& env) {
    const QString prefix = InstalledPrefix(programDir);
    return prefix.isEmpty() ? programDir + SettingsName
                            : InstalledSettingsFiles(prefix, env).front();
}

QString UserTemplatesFolder(const ProgramPaths& paths) {
    return paths.UserTemplateDir.isEmpty() ? paths.TemplateDir : paths.UserTemplateDir;
}

void CreateWorkFolder(const ProgramPaths& paths) {
    if (!paths.CreatesWorkDir)
        return;
    // Folders made here hold one user's data, so only that user may enter them.
    QStringList missing;
    // Climbs to the nearest existing folder, putting parents in front of their children. If only
    // "/home/a/.local" exists, the list is its "state", then "state/pinsola", then
    // "state/pinsola/temp".
    for (QString dir = QDir::cleanPath(paths.WorkDir); !QFileInfo::exists(dir);
         dir = QFileInfo(dir).path())
        missing.prepend(dir);
    // This mkdir makes one level at a time, so each new folder gets the owner-only permissions;
    // folders already there keep theirs.
    for (const QString& dir : missing)
        if (!QDir().mkdir(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return;
}

ProgramPaths StartupPaths(const QString& programDir, const QProcessEnvironment& env) {
    ProgramPaths paths = ResolveProgramPaths(programDir, env);
    CreateWorkFolder(paths);
    return paths;
}
