#pragma once

#include <QString>

#include <functional>
#include <optional>

class QFile;

// Fills a file from its start; false when it could not.
using FileFiller = std::function<bool(QFile&)>;

// Creates the file at path, or writes over the one there, lets write fill it from its start,
// ends it where write stopped, and sees its bytes onto the disk. False, leaving no file behind,
// when it cannot be opened, write returns false or the bytes cannot be synced. Writes only into
// a regular file: a link, folder, pipe or device at path is left alone, and the write fails.
bool WriteThrough(const QString& path, const FileFiller& write);

// Writes two files through as WriteThrough writes each, the second only once the first is
// filled, and syncs them side by side, so that the file system can see both onto the disk in
// one go. Returns the path of the first that failed, leaving neither file behind; none when
// both are on the disk.
std::optional<QString> WriteThroughBoth(const QString& first, const FileFiller& writeFirst,
                                        const QString& second, const FileFiller& writeSecond);
