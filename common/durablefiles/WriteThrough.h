#pragma once

#include <QString>

#include <functional>

class QFile;

// Creates the file at path, or writes over the one there, lets write fill it from its start,
// ends it where write stopped, and sees its bytes onto the disk. False, leaving no file behind,
// when it cannot be opened, write returns false or the bytes cannot be synced. Writes only into
// a regular file: a link, folder, pipe or device at path is left alone, and the write fails.
bool WriteThrough(const QString& path, const std::function<bool(QFile&)>& write);
