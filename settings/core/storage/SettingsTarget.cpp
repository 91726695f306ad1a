/*
 * Works out both paths from the same programDir and env, so they belong together.
 */
#include "storage/SettingsTarget.h"

#include "paths/ProgramPaths.h"

SettingsTarget ResolveSettingsTarget(const QString& programDir, const QProcessEnvironment& env) {
    return {EditableSettingsFile(programDir, env),
            ResolveProgramPaths(programDir, env).SettingsFile};
}
