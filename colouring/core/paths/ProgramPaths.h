#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Where the colouring program reads its settings and templates and keeps its work. Folder paths
// end in "/".
struct ProgramPaths {
    // The one settings file to read; it need not exist.
    QString SettingsFile;
    // The folder listed for the templates.
    QString TemplateDir;
    // The user's own templates, merged into the listing; empty when there are none to merge.
    QString UserTemplateDir;
    QString WorkDir;
    // The work folder is made, with its parents, at start-up.
    bool CreatesWorkDir = false;
};

// The portable layout keeps everything beside the executable. The installed layout, an executable
// in PREFIX/bin/ beside a PREFIX/share/pinsola/ folder, follows the freedesktop base directories
// of env. programDir is the executable's folder, ending in "/". Looks at the file system to tell
// the layouts apart and to find the settings file; changes nothing.
ProgramPaths ResolveProgramPaths(const QString& programDir, const QProcessEnvironment& env);

// Where the user's own templates are added: the templates folder of the portable layout, the
// user's own folder of the installed one.
QString UserTemplatesFolder(const ProgramPaths& paths);

// The settings file a person edits: in the installed layout the user's own, which is searched
// first and need not exist; in the portable one the program folder's.
QString EditableSettingsFile(const QString& programDir, const QProcessEnvironment& env);

// The settings files of the installed layout in the order they are searched.
QStringList InstalledSettingsFiles(const QString& prefix, const QProcessEnvironment& env);

// Makes the work folder when the layout asks for it. A folder that cannot be made is left to
// the listing of the work folder, which reports it like any missing work folder.
void CreateWorkFolder(const ProgramPaths& paths);

// The folders as start-up finds them, once for the whole program: resolved, and the work folder
// made when the layout asks for it.
ProgramPaths StartupPaths(const QString& programDir, const QProcessEnvironment& env);
