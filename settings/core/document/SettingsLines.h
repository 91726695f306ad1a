#pragma once

#include "linefile/Settings.h"

#include <QByteArray>
#include <QList>

#include <optional>

// One line of a settings file as Pinsola reads it, placed in the file's bytes.
struct SettingsLine {
    qsizetype Start = 0;
    // Where the line's end begins: its carriage returns and line feed, the byte 26 that ends the
    // file, or the file's end. For a line too long to read whole, where reading stopped.
    qsizetype ContentEnd = 0;
    // Past the line feed; ContentEnd when the line has none.
    qsizetype End = 0;
    // False for a line too long to read whole: Pinsola reads its first 1023 characters and
    // nothing after them.
    bool Whole = true;
    std::optional<LineKey> Key;

    bool HasLineFeed() const { return End > ContentEnd; }
};

// The lines Pinsola reads from a settings file's bytes, in order; never empty. The bytes from the
// last line's End on are never read.
QList<SettingsLine> ReadSettingsFileLines(const QByteArray& bytes);

// Where the character at offset in the line as Pinsola reads it lies in bytes: the reader drops
// carriage returns.
qsizetype ByteOffset(const QByteArray& bytes, const SettingsLine& line, qsizetype offset);

// How many characters Pinsola reads of the bytes from..to of a line: all but carriage returns.
qsizetype ReadLength(const QByteArray& bytes, qsizetype from, qsizetype to);

// What Pinsola starts with when no settings file is read: the defaults and the built-in palette.
SettingsState DefaultSettings();

// What Pinsola starts with when it reads bytes as its settings file.
SettingsState EffectiveSettings(const QByteArray& bytes);
