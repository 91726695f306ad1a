/*
 * Renames a batch of files in order and syncs the target folders only after the last rename, so
 * that many files moved into one folder cost a single sync.
 */
#include "durablefiles/MoveOver.h"

#include "durablefiles/SyncFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

qsizetype MoveAllOver(const QList<FileMove>& moves) {
    qsizetype moved = 0;
    QStringList folders;
    for (const FileMove& move : moves) {
        if (std::rename(QFile::encodeName(move.From).constData(),
                        QFile::encodeName(move.To).constData()) != 0)
            break;
        ++moved;
        const QString folder = QFileInfo(move.To).absolutePath();
        if (!folders.contains(folder))
            folders << folder;
    }
    // Runs after a failed rename too, since the moves made before it stand.
    for (const QString& folder : folders)
        SyncFolder(folder);
    return moved;
}

bool MoveOver(const QString& from, const QString& to) {
    return MoveAllOver({{from, to}}) == 1;
}
