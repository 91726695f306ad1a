#include "WriteThrough.h"

#include <QFile>

#include <unistd.h>

bool WriteThrough(const QString& path, const std::function<bool(QFile&)>& write) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (write(file) && file.flush() && fsync(file.handle()) == 0)
        return true;
    // QFile::remove() would keep a file whose buffered bytes could not be flushed.
    file.close();
    QFile::remove(path);
    return false;
}
