#pragma once

#include <QList>
#include <QString>

struct FileMove {
    QString From;
    QString To;
};

// Moves each file to its new name in turn, each in one step that replaces any file of that name,
// and stops at the first that cannot be moved. Then syncs the folders moved into, once each,
// so that every move made survives a power cut. Returns the number of moves made.
qsizetype MoveAllOver(const QList<FileMove>& moves);

// One such move; false when it could not be made.
bool MoveOver(const QString& from, const QString& to);
