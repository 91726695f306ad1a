#include "files/WriteThrough.h"

#include <QFile>

#include <unistd.h>

bool WriteThrough(const QString& path, const std::function<bool(QFile&)>& write) {
    QFile file(path);
    // Not truncated first: the bytes of a file already there are written over in place, in
    // pages the system holds already, and only what is left beyond the new end is cut off.
    if (!file.open(QIODevice::ReadWrite))
        return false;
    if (write(file) && file.flush() && file.resize(file.pos()) && fsync(file.handle()) == 0)
        return true;
    // QFile::remove() would keep a file whose buffered bytes could not be flushed.
    file.close();
    QFile::remove(path);
    return false;
}
