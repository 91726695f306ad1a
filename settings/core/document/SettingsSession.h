#pragma once

#include "linefile/Settings.h"
#include "storage/SettingsTarget.h"

#include <QByteArray>

// One settings file being edited: what it held when last read or saved, and saving new values
// into it.
class SettingsSession {
public:
    // Reads the target's values. Throws SettingsFileError when they cannot be read.
    explicit SettingsSession(SettingsTarget target);

    const SettingsTarget& Target() const { return target_; }
    // The values in the file, as Pinsola reads them.
    const SettingsState& Saved() const { return saved_; }

    // Saves wanted into the file, which is made from what Pinsola reads now when it is missing;
    // nothing is written when no value changes. A file another program changed since it was read
    // keeps those changes, except in the values changed here. Returns what the file then holds.
    // Throws SettingsFileError or SettingsEditError, leaving the file as it was.
    SettingsState Save(const SettingsState& wanted);

private:
    SettingsTarget target_;
    QByteArray bytes_;
    SettingsState saved_;
};
