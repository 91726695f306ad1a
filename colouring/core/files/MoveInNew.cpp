/*
 * Gives a file a new name without ever replacing a file already there, first by a rename that
 * refuses a taken name, else by a hard link followed by removal of the old name.
 */
#include "files/MoveInNew.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

MoveInResult MoveInNew(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return MoveInResult::Moved;
    if (errno == EEXIST)
        return MoveInResult::NameTaken;
    // Some file systems cannot rename without replacing; a new link never replaces either.
    if (errno != EINVAL && errno != ENOSYS)
        return MoveInResult::Failed;
    if (link(source.constData(), target.constData()) != 0)
        return errno == EEXIST ? MoveInResult::NameTaken : MoveInResult::Failed;
    // The old name goes only once the link exists, so the file has a name throughout.
    unlink(source.constData());
    return MoveInResult::Moved;
}
