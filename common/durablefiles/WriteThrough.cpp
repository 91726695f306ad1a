#include "durablefiles/WriteThrough.h"

#include "durablefiles/DurableSteps.h"

#include <QFile>

#include <system_error>
#include <thread>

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

// A file opened and filled, whose bytes are still to be synced.
class FilledFile {
public:
    // False when the file cannot be opened or filled; a file opened is then closed and removed.
    bool Fill(const QString& path, const FileFiller& write) {
        path_ = path;
        const int fd = OpenRegularFile(path);
        if (fd < 0)
            return false;
        if (!file_.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
            close(fd);
            return false;
        }
        // A file that ends where the writing ended is not cut: on ext4 even a cut to the same
        // length costs milliseconds on a large new file.
        if (write(file_) && file_.flush() &&
            (file_.size() == file_.pos() || file_.resize(file_.pos())))
            return true;
        Discard();
        return false;
    }

    // Only what reading the bytes back needs is synced, not the file's times: a file written over
    // in place then needs no journal commit.
    bool Sync() { return fdatasync(file_.handle()) == 0; }

    void Discard() {
        // QFile::remove() would keep a file whose buffered bytes could not be flushed.
        file_.close();
        QFile::remove(path_);
    }

private:
    QString path_;
    QFile file_;
};

} // namespace

bool WriteThrough(const QString& path, const FileFiller& write) {
    FilledFile file;
    if (!file.Fill(path, write))
        return false;
    if (!file.Sync()) {
        file.Discard();
        return false;
    }
    ReportDurableStep(DurableStep::FileSynced, path);
    return true;
}

std::optional<QString> WriteThroughBoth(const QString& first, const FileFiller& writeFirst,
                                        const QString& second, const FileFiller& writeSecond) {
    FilledFile one, other;
    if (!one.Fill(first, writeFirst))
        return first;
    if (!other.Fill(second, writeSecond)) {
        one.Discard();
        return second;
    }
    // Two syncs that wait together share the file system's commit and the disk's flush.
    bool otherSynced = false;
    bool oneSynced = false;
    try {
        std::thread syncOther([&] { otherSynced = other.Sync(); });
        oneSynced = one.Sync();
        syncOther.join();
    } catch (const std::system_error&) {
        // No thread to be had: one after the other.
        oneSynced = one.Sync();
        otherSynced = other.Sync();
    }
    if (oneSynced && otherSynced) {
        ReportDurableStep(DurableStep::FileSynced, first);
        ReportDurableStep(DurableStep::FileSynced, second);
        return std::nullopt;
    }
    one.Discard();
    other.Discard();
    return oneSynced ? second : first;
}
