#include "FileListing.h"

#include "PinsolaError.h"

#include <QDir>
#include <QFileInfo>

void FileListing::PointAt(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable())
        throw PinsolaError(
            QStringLiteral("Cannot open the folder %1").arg(QDir::toNativeSeparators(folder)));
    QDir dir(folder);
    names_ = dir.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.~rt")}, QDir::Files,
                           QDir::Name | QDir::IgnoreCase);
    folder_ = folder;
    selected_ = -1;
}

void FileListing::Select(int index) {
    selected_ = index >= 0 && index < Count() ? index : -1;
}

QString FileListing::SelectedPath() const {
    return selected_ < 0 ? QString() : folder_ + names_[selected_];
}
