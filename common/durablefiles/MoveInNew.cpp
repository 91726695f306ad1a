/*
 * Moves a file to an unused name with a rename that refuses to replace, or with a link and an
 * unlink where that rename is not supported, then syncs the target's folder.
 */
#include "durablefiles/MoveInNew.h"

#include "durablefiles/SyncFolder.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

MoveInResult Move(const QByteArray& source, const QByteArray& target) {
    if (renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return MoveInResult::Moved;
    // Checked first, as a taken name must not lead on to the fallback.
    if (errno == EEXIST)
        return MoveInResult::NameTaken;
    // Some file systems cannot rename without replacing; a new link never replaces either.
    if (errno != EINVAL && errno != ENOSYS)
        return MoveInResult::Failed;
    if (link(source.constData(), target.constData()) != 0)
        return errno == EEXIST ? MoveInResult::NameTaken : MoveInResult::Failed;
    // Comes after the link, so that the file has a name at every moment.
    unlink(source.constData());
    return MoveInResult::Moved;
}

} // namespace

MoveInResult MoveInNew(const QString& from, const QString& to) {
    const MoveInResult result = Move(QFile::encodeName(from), QFile::encodeName(to));
    if (result == MoveInResult::Moved)
        SyncFolder(QFileInfo(to).absolutePath());
    return result;
}
