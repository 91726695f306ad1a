#include "Resources.h"

#include <QImageReader>

namespace {

// Read as XPM, Qt's own built-in reader: guessing the format would load every image plugin
// before the window first shows.
QPixmap ReadXpm(const QString& path) {
    QImageReader reader(path, "xpm");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

QIcon ProgramIcon() {
    return QIcon(ReadXpm(QStringLiteral(":/chromik/chromik.xpm")));
}

QPixmap TickImage() {
    return ReadXpm(QStringLiteral(":/chromik/tick.xpm"));
}
