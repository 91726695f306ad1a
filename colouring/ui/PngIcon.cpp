/*
 * Loads a PNG file into an icon, which is null when the file cannot be read.
 */
#include "ui/PngIcon.h"

#include <QImageReader>
#include <QPixmap>

QIcon PngIcon(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}
