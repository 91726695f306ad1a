#include "workfolder/WorkFolderLock.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString LockFileName = QStringLiteral(".lock");

// Open for writing where the folder allows it, for reading where it does not: either can be
// locked. Never through a link, never a pipe or a device.
int OpenLockFile(const QByteArray& path) {
    constexpr int Flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = open(path.constData(), O_RDWR | O_CREAT | Flags, 0666);
    if (fd < 0)
        fd = open(path.constData(), O_RDONLY | Flags);
    if (fd < 0)
        return -1;
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

} // namespace

WorkFolderLock::WorkFolderLock(const QString& workDir)
    : fd_(OpenLockFile(QFile::encodeName(workDir + LockFileName))) {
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
