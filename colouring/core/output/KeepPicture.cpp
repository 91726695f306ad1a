/*
 * Saves a picture as a PNG under a name that is still free. The whole picture goes to a staging
 * file in the target folder first, and only then is it moved to the plain name or, if that is
 * taken, to a numbered one. Each failure ends in a PinsolaError.
 */
#include "output/KeepPicture.h"

#include "durablefiles/MoveInNew.h"
#include "durablefiles/WriteThrough.h"
#include "types/PinsolaError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QStandardPaths>

namespace {

// Far more than a child saves in one second; the search for a free name ends here.
constexpr int MaxNumber = 1000;

[[noreturn]] void CannotCreate(const QString& path) {
    throw PinsolaError(
        QCoreApplication::translate("PinsolaError", "Cannot create file %1").arg(path));
}

} // namespace

QString KeptPicturesFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) +
           QStringLiteral("/Pinsola");
}

QString KeptPictureName(const QString& picturePath, const QDateTime& time, int number) {
    // Only the last extension is dropped, so "a.b.png" gives "a.b". The time is written with
    // hyphens because some file systems refuse colons in names.
    QString name = QFileInfo(picturePath).completeBaseName() + QLatin1Char(' ') +
                   time.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    if (number > 1)
        name += QStringLiteral(" (%1)").arg(number);
    return name + QStringLiteral(".png");
}

QString KeepPicture(const QImage& picture, const QString& folder, const QString& picturePath,
                    const QDateTime& time) {
    // Errors name this unnumbered path, whichever step or number failed.
    const QString first = folder + QLatin1Char('/') + KeptPictureName(picturePath, time);
    if (!QDir().mkpath(folder))
        CannotCreate(first);
    // Hidden and with an extension of its own, so no picture viewer shows a half-written file.
    const QString staged =
        folder + QStringLiteral("/.") + KeptPictureName(picturePath, time) + QStringLiteral(".new");
    const bool written = WriteThrough(
        staged, [&](QFile& file) { return QImageWriter(&file, "png").write(picture); });
    if (!written)
        CannotCreate(first);
    for (int number = 1; number <= MaxNumber; ++number) {
        const QString path = folder + QLatin1Char('/') + KeptPictureName(picturePath, time, number);
        const MoveInResult moved = MoveInNew(staged, path);
        if (moved == MoveInResult::Moved)
            return path;
        // A result that is neither Moved nor Failed leads on to the next number.
        if (moved == MoveInResult::Failed)
            break;
    }
    // Reached after a failed move or when all MaxNumber names were tried; the staged file must not
    // stay behind.
    QFile::remove(staged);
    CannotCreate(first);
}
