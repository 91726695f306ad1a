#include "durablefiles/WriteThrough.h"

#include "durablefiles/DurableSteps.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file at path opened for reading and writing, created when missing; -1 when there is
// something else at path. Not following a link keeps the write in the folder it names, and
// opening without waiting keeps a pipe from holding the program up. Not truncated: the bytes of
// a file already there are written over in place, in pages the system holds already, and only
// what is left beyond the new end is cut off.
int OpenRegularFile(const QString& path) {
    const int fd = open(QFile::encodeName(path).constData(),
                        O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

} // namespace

bool WriteThrough(const QString& path, const std::function<bool(QFile&)>& write) {
    const int fd = OpenRegularFile(path);
    if (fd < 0)
        return false;
    QFile file;
    if (!file.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        close(fd);
        return false;
    }
    // Only what reading the bytes back needs is synced, not the file's times: a file written over
    // in place then needs no journal commit.
    if (write(file) && file.flush() && file.resize(file.pos()) && fdatasync(file.handle()) == 0) {
        ReportDurableStep(DurableStep::FileSynced, path);
        return true;
    }
    // QFile::remove() would keep a file whose buffered bytes could not be flushed.
    file.close();
    QFile::remove(path);
    return false;
}
