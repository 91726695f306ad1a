/*
 * Mounts a tmpfs of limited size for a test and can use up its space, so that later writes really
 * run out.
 */
#include "support/SmallDisk.h"

#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

SmallDisk::SmallDisk(const QString& folder, qint64 bytes) : folder_(folder) {
    const QByteArray options = "size=" + QByteArray::number(bytes);
    // The order matters: first an own namespace, then private propagation, so that the tmpfs mount
    // does not spread to the parent namespace.
    mounted_ =
        unshare(CLONE_NEWNS) == 0 &&
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
}

SmallDisk::~SmallDisk() {
    if (mounted_)
        umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

bool SmallDisk::FillAllBut(const QString& filler, qint64 bytes) const {
    struct statvfs disk {};
    if (statvfs(QFile::encodeName(folder_).constData(), &disk) != 0)
        return false;
    const qint64 block = qint64(disk.f_frsize);
    // The room left is rounded up to whole blocks: 5000 bytes with blocks of 4096 keep 8192 free.
    const qint64 fill = qint64(disk.f_bavail) * block - (bytes + block - 1) / block * block;
    const int fd =
        open(QFile::encodeName(filler).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // Reserves real blocks, where a sparse file would take none.
    const bool filled = fill >= 0 && posix_fallocate(fd, 0, fill) == 0;
    close(fd);
    return filled;
}
