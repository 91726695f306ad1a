#pragma once

#include <QFile>
#include <QString>

enum class LinkRule {
    Follow,
    // For files in the program's own folders, where a link could only point somewhere else.
    Refuse,
};

// Opens the regular file at path for reading into file, unbuffered; false, with file closed, for
// anything else. Opening without waiting keeps a pipe or a device from holding the program up.
bool OpenForReading(QFile& file, const QString& path, LinkRule links);
