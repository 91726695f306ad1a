#pragma once

#include "types/TRect.h"

#include <QString>

class FileListing;
class QImage;

// The work folder's file name for a picture: its name without the folder.
QString WorkFileName(const QString& picturePath);
// Writes the drawing area as a 24-bit bitmap and its frame file as one change: a save cut off at
// any moment leaves the earlier pair or the new one, never a copy with the other's frame, and
// the folder is synced once both are in place. Throws PinsolaError "Cannot create file <path>",
// naming the work copy or its frame file, when either cannot be written; neither then moves in.
void SaveWorkCopy(const QImage& area, const TRect& frame, const QString& path);
// Completes or undoes a save of the work copy at path that was cut off, so that the copy and the
// frame file on disk belong together again. Call it before reading either. Only regular files
// at the staged names count; anything else there is left alone.
void FinishInterruptedSave(const QString& path);
// Deletes the copy and the frame file that saves keep in workDir for the next save to write over.
void DropSpare(const QString& workDir);
// Deletes every listed file of the work folder; files that cannot be deleted stay. Leaves the
// listing pointed at the work folder. Throws like FileListing::PointAt.
void ClearWorkFolder(FileListing& listing, const QString& workDir);
