#include "workfolder/WorkFolderLock.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// A folder opens for reading alone, and flock takes an exclusive lock on such a descriptor too.
WorkFolderLock::WorkFolderLock(const QString& workDir)
    : fd_(open(QFile::encodeName(workDir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0)
        return;
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        outcome_ = Outcome::Taken;
        return;
    }
    if (errno == EWOULDBLOCK)
        outcome_ = Outcome::HeldElsewhere;
    close(fd_);
    fd_ = -1;
}

WorkFolderLock::~WorkFolderLock() {
    if (fd_ >= 0)
        close(fd_);
}
