/*
 * Lists a folder's pictures, merged with those of an optional overlay folder, and keeps one
 * selected by index. PointAt replaces the list and drops the selection; Select and SelectedPath
 * then work on that list, with -1 for no selection.
 */
#include "workfolder/FileListing.h"

#include "types/PinsolaError.h"
#include "workfolder/MergedListing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

bool CanList(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

QStringList PictureNames(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.bmp"), QStringLiteral("*.~rt")}, QDir::Files,
                                  QDir::Name | QDir::IgnoreCase);
}

} // namespace

void FileListing::PointAt(const QString& folder) {
    PointAt(folder, QString());
}

void FileListing::PointAt(const QString& folder, const QString& overlay) {
    // Checked before any member changes, so a throw leaves the previous list and selection intact.
    if (!CanList(folder))
        throw PinsolaError(QCoreApplication::translate("PinsolaError", "Cannot open the folder %1")
                               .arg(QDir::toNativeSeparators(folder)));
    // Unlike the main folder, an overlay that cannot be listed is no error and simply adds no
    // names.
    const bool withOverlay = !overlay.isEmpty() && CanList(overlay);
    paths_ = MergeListings(folder, PictureNames(folder), overlay,
                           withOverlay ? PictureNames(overlay) : QStringList());
    selected_ = -1;
}

void FileListing::Select(int index) {
    selected_ = index >= 0 && index < Count() ? index : -1;
}

QString FileListing::SelectedPath() const {
    return selected_ < 0 ? QString() : paths_[selected_];
}
