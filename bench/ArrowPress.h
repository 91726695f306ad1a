#pragma once

#include "workfolder/PictureBook.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A program folder in a temporary directory, with two templates of the drawing area's own size
// and the drawing area showing one of them, for timing the next-picture arrow.
class ArrowPressRig {
public:
    // Throws std::runtime_error when the folder cannot be set up.
    ArrowPressRig(int width, int height);

    QString Folder() const { return dir_.path(); }
    // What one press writes as a work copy and reads back as the next template.
    qsizetype FileBytes() const;
    // Drops the work copy of the picture the next press moves to, so that it shows its template.
    void PrepareNextPress();
    // Saves the work, moves to the next picture and shows it, keeping the current colour.
    void Press();

private:
    QTemporaryDir dir_;
    PictureBook book_;
    int width_;
    int height_;
};

// The arrow press's yardstick: writing a file of the same size through to the disk and syncing
// its folder, as a save does, and reading it back.
class PlainWriteRead {
public:
    PlainWriteRead(const QString& folder, qsizetype bytes);
    // Takes the last run's file away, untimed.
    void Prepare();
    void WriteAndRead();
    // Both, timing the second.
    double Milliseconds();

private:
    QString folder_;
    QString path_;
    QByteArray bytes_;
    QByteArray readBack_;
};
