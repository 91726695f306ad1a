#pragma once

#include "linefile/Settings.h"

#include <QByteArray>

#include <stdexcept>

// A change that no edit of the file's lines can make so that Pinsola reads it, such as a value
// Pinsola ignores or a key on a line that its 1023-character limit cuts off.
class SettingsEditError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// bytes, a settings file, changed so that Pinsola reads wanted from it. Only the lines of the
// keys whose values change are touched: the last line of each changed option is given its new
// value in place, and the palette's lines are changed, added and taken away from the first
// entry that differs to the last. Every other byte stays as it was, comments, unknown lines,
// line ends and whatever follows a byte 26 or a line too long to read included. A key the file
// lacks is added as a line of its own after its commented-out default (";key=...") where the
// file has one, else after the last line Pinsola reads. Unchanged values give bytes unchanged.
// Throws SettingsEditError when the result would not read as wanted.
QByteArray EditSettings(const QByteArray& bytes, const SettingsState& wanted);
