#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Writes bytes exactly as given, so tests control every line end and control byte. Returns the
// file's path in the encoding that the C library expects, or an empty array on failure.
inline QByteArray WriteScratchFile(const QTemporaryDir& dir, const QString& name,
                                   const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return QFile::encodeName(path);
}
