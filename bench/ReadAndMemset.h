#pragma once

#include "Stopwatch.h"

#include <QByteArray>
#include <QString>

// The template draw's yardstick: reading the file's bytes into a buffer that stays the same from
// read to read, and clearing as many bytes as the drawing area holds.
class ReadAndMemset {
public:
    ReadAndMemset(const QString& path, qsizetype areaBytes);
    double Milliseconds();

private:
    QString path_;
    QByteArray bytes_;
    MemsetReference memset_;
};
