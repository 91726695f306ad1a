#pragma once

#include <QFile>
#include <QString>

#include <memory>

// Opens an input for reading, whatever is at the path: only a regular file within the size limit
// is given back, open. The file is opened without waiting and checked through its descriptor,
// so a pipe, a device or a file swapped in between is refused instead of read or waited for.
// Throws ImportError.
std::unique_ptr<QFile> OpenInputFile(const QString& path);
