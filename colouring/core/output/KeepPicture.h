#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

// The folder that kept pictures go into: "Pinsola" in the user's Pictures folder.
QString KeptPicturesFolder();

// The file name of a kept picture: the picture's name without folder and extension, the local
// date and time, and a number from 2 on when the name is taken, e.g.
// "domek 2026-12-15 10-42-07.png", "domek 2026-12-15 10-42-07 (2).png".
QString KeptPictureName(const QString& picturePath, const QDateTime& time, int number = 1);

// Writes picture as a PNG file into folder (created when missing), named after picturePath and
// time, beside its final name first and then moved in; never replaces a file. Returns the path
// written. Throws PinsolaError "Cannot create file <path>" when it cannot.
QString KeepPicture(const QImage& picture, const QString& folder, const QString& picturePath,
                    const QDateTime& time);
