/*
 * Opens first and checks the descriptor afterwards, so that the file checked is the very file that
 * is read later.
 */
#include "durablefiles/OpenForReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool OpenForReading(QFile& file, const QString& path, LinkRule links) {
    file.close();
    if (path.isEmpty())
        return false;
    const int flags =
        O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == LinkRule::Refuse ? O_NOFOLLOW : 0);
    const int fd = open(QFile::encodeName(path).constData(), flags);
    if (fd < 0)
        return false;
    struct stat status {};
    // O_NONBLOCK serves only the open; it is cleared here so that later reads wait as usual.
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 ||
        !file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        close(fd);
        return false;
    }
    return true;
}
