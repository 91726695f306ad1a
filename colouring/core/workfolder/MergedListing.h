#pragma once

#include <QString>
#include <QStringList>

// One listing of two folders' file names (folders end in "/"; each list in ascending name order
// ignoring letter case): the full paths in that order, with the overlay folder's file in place of
// the base folder's where both hold the same name. Without overlay names the base listing keeps
// its order exactly.
QStringList MergeListings(const QString& baseFolder, const QStringList& baseNames,
                          const QString& overlayFolder, const QStringList& overlayNames);
