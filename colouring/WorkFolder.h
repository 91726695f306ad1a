#pragma once

#include <QString>

class FileListing;
class QImage;

// The work folder's file name for a picture: its name without the folder.
QString WorkFileName(const QString& picturePath);
// Writes the drawing area as a 24-bit bitmap, replacing any earlier copy only once the new one
// is complete. Throws PinsolaError "Cannot create file <path>" when it cannot be written.
void SaveWorkCopy(const QImage& area, const QString& path);
// Deletes every listed file of the work folder; files that cannot be deleted stay. Leaves the
// listing pointed at the work folder. Throws like FileListing::PointAt.
void ClearWorkFolder(FileListing& listing, const QString& workDir);
