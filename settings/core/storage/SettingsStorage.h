#pragma once

#include "storage/SettingsTarget.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>

// A settings file that cannot be read or written; the message names the file and says why.
class SettingsFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Settings files larger than this are refused rather than read into memory: a palette of the
// most colours Pinsola takes, one a line, needs about 17 MB.
inline constexpr qint64 LargestSettingsFile = 64 * 1024 * 1024;

// The file's bytes; none when nothing is at path. Throws SettingsFileError when something there
// cannot be read: a folder, a file without read permission, one too large.
std::optional<QByteArray> ReadSettingsFile(const QString& path);

// The shipped settings file, which states every default.
QByteArray ShippedSettings();

// What the target holds now: its file, else the file Pinsola reads in its place, else the
// shipped defaults. Throws SettingsFileError as ReadSettingsFile does.
QByteArray CurrentSettings(const SettingsTarget& target);

// Puts bytes in place of the file at path, durably: written beside it and synced, then moved over
// it, and its folder synced. A link at path keeps pointing where it did: its target is replaced.
// Missing folders are made for their owner only. The old file keeps its permissions. Throws
// SettingsFileError, leaving the file as it was, when any step fails.
void SaveSettingsFile(const QString& path, const QByteArray& bytes);
