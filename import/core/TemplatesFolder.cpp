/*
 * Tells the two layouts apart by programDir's name and a look at the disk; the folder returned is
 * neither created nor checked.
 */
#include "TemplatesFolder.h"

#include <QDir>
#include <QFileInfo>

QString TemplatesFolder(const QString& programDir, const QString& dataHome) {
    const QDir bin(programDir);
    const bool installed =
        bin.dirName() == QLatin1String("bin") &&
        QFileInfo(bin.absoluteFilePath(QStringLiteral("../share/pinsola"))).isDir();
    // cleanPath drops a trailing slash, so one is added after it.
    if (installed)
        return QDir::cleanPath(dataHome + QStringLiteral("/pinsola/predlohy")) + QLatin1Char('/');
    return QDir::cleanPath(bin.absolutePath() + QStringLiteral("/predlohy")) + QLatin1Char('/');
}
