#pragma once

#include <QString>
#include <QTemporaryDir>

// A program folder with "predlohy/" and "temp/" beside where the executable would be.
struct ProgramFolder {
    QTemporaryDir Dir;
    QString Path() const { return Dir.path() + "/"; }
    QString Templates() const { return Path() + "predlohy/"; }
    QString Work() const { return Path() + "temp/"; }
    ProgramFolder(bool withTemplates = true, bool withWork = true);
};
