/*
 * Creates the chosen subfolders in the temporary folder, which is removed with the object.
 */
#include "support/ProgramFolder.h"

#include <QDir>

ProgramFolder::ProgramFolder(bool withTemplates, bool withWork) {
    if (withTemplates)
        QDir(Dir.path()).mkdir("predlohy");
    if (withWork)
        QDir(Dir.path()).mkdir("temp");
}
