/*
 * Names, writes and deletes the picture copies of a work folder, with QSaveFile behind the writing
 * and the caller's FileListing behind the deleting.
 */
#include "WorkFolder.h"

#include "FileListing.h"
#include "PinsolaError.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

QString WorkFileName(const QString& picturePath) {
    return QFileInfo(picturePath).fileName();
}

void SaveWorkCopy(const QImage& area, const QString& path) {
    QSaveFile file(path);
    // The chain stops at the first failure, and without commit() QSaveFile discards what was
    // written, so an earlier copy at path survives.
    const bool saved =
        file.open(QIODevice::WriteOnly) && QImageWriter(&file, "bmp").write(area) && file.commit();
    if (!saved)
        throw PinsolaError(QStringLiteral("Cannot create file %1").arg(path));
}

void ClearWorkFolder(FileListing& listing, const QString& workDir) {
    listing.PointAt(workDir);
    for (int i = 0; i < listing.Count(); ++i) {
        listing.Select(i);
        const QString path = listing.SelectedPath();
        if (QFileInfo(path).isFile())
            QFile::remove(path);
    }
    listing.PointAt(workDir);
}
