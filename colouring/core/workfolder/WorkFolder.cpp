#include "workfolder/WorkFolder.h"

#include "bitmap/PlainBitmapWriter.h"
#include "durablefiles/MoveOver.h"
#include "durablefiles/WriteThrough.h"
#include "types/PinsolaError.h"
#include "workfolder/FileListing.h"
#include "workfolder/FrameFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// New files wait beside their final names under names that the listing patterns do not match.
// A staged work copy means its save never finished; a staged frame file without it means the
// copy is in place and the frame was about to follow.
QString StagedPath(const QString& path) {
    return path + QStringLiteral(".new");
}

// The work copy and the frame file a save replaced, kept for the next save to write over:
// writing into pages and blocks the file system holds already, rather than into new files, halves
// the time a save of a large picture takes and spares the frame's sync a journal commit. Hidden
// and staged, so no listing matches them.
struct Spares {
    QString Copy;
    QString Frame;
};

Spares SparesIn(const QString& folder) {
    return {folder + QStringLiteral("/.spare.new"), folder + QStringLiteral("/.spare.~rt.new")};
}

// Moves the spare to the staged name. Only a spare that no work file shares is taken: one left
// by a save cut off just after linking it still names the current file, and is let go.
void TakeSpare(const QString& spare, const QString& staged) {
    const QByteArray sparePath = QFile::encodeName(spare);
    struct stat status {};
    if (lstat(sparePath.constData(), &status) != 0)
        return;
    if (!S_ISREG(status.st_mode) || status.st_nlink != 1 ||
        rename(sparePath.constData(), QFile::encodeName(staged).constData()) != 0)
        unlink(sparePath.constData());
}

// The file at path, about to be replaced, lives on as the spare; without a link the move frees
// it. False when there was no file to keep.
bool KeepAsSpare(const QString& path, const QString& spare) {
    return link(QFile::encodeName(path).constData(), QFile::encodeName(spare).constData()) == 0;
}

// Our own saves leave only regular files at the staged names; anything else there is not theirs.
bool IsRegularFile(const QString& path) {
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

bool IsFileOrFree(const QString& path) {
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? S_ISREG(status.st_mode)
                                                                    : errno == ENOENT;
}

[[noreturn]] void CannotCreate(const QString& path) {
    throw PinsolaError(
        QCoreApplication::translate("PinsolaError", "Cannot create file %1").arg(path));
}

} // namespace

QString WorkFileName(const QString& picturePath) {
    return QFileInfo(picturePath).fileName();
}

void SaveWorkCopy(const QImage& area, const TRect& frame, const QString& path) {
    FinishInterruptedSave(path);
    const QString framePath = FrameFilePath(path);
    const QString stagedCopy = StagedPath(path);
    const QString stagedFrame = StagedPath(framePath);
    // The copy and its frame move in together or not at all: a copy without its own frame shows
    // the wrong rectangle when it comes back.
    if (!IsFileOrFree(framePath))
        CannotCreate(framePath);
    const Spares spares = SparesIn(QFileInfo(path).absolutePath());
    TakeSpare(spares.Copy, stagedCopy);
    TakeSpare(spares.Frame, stagedFrame);
    const std::optional<QString> failed = WriteThroughBoth(
        stagedCopy, [&](QFile& file) { return WritePlainBitmapFile(area, file); }, stagedFrame,
        [&](QFile& file) { return WriteFrame(file, frame); });
    if (failed == stagedCopy) {
        // The frame staged alone would pass for a save whose copy is already in place.
        if (IsRegularFile(stagedFrame))
            QFile::remove(stagedFrame);
        CannotCreate(path);
    }
    if (failed)
        CannotCreate(framePath);
    const bool copyKept = KeepAsSpare(path, spares.Copy);
    const bool frameKept = KeepAsSpare(framePath, spares.Frame);
    // Moving the copy in is the moment the save takes effect; the folder is synced once, after
    // the frame.
    const qsizetype moved = MoveAllOver({{stagedCopy, path}, {stagedFrame, framePath}});
    if (moved == 0) {
        if (copyKept)
            QFile::remove(spares.Copy);
        if (frameKept)
            QFile::remove(spares.Frame);
        QFile::remove(stagedCopy);
        QFile::remove(stagedFrame);
        CannotCreate(path);
    }
    // A frame that could not follow stays staged, and the next look at the copy moves it in.
    if (moved == 1)
        CannotCreate(framePath);
}

void FinishInterruptedSave(const QString& path) {
    const QString stagedCopy = StagedPath(path);
    const QString stagedFrame = StagedPath(FrameFilePath(path));
    if (IsRegularFile(stagedCopy)) {
        QFile::remove(stagedCopy);
        if (IsRegularFile(stagedFrame))
            QFile::remove(stagedFrame);
    } else if (IsRegularFile(stagedFrame) && !MoveOver(stagedFrame, FrameFilePath(path))) {
        QFile::remove(stagedFrame);
    }
}

void DropSpare(const QString& workDir) {
    const Spares spares = SparesIn(workDir);
    QFile::remove(spares.Copy);
    QFile::remove(spares.Frame);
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
