#include "workfolder/WorkFolder.h"

#include "bitmap/PlainBitmapWriter.h"
#include "files/WriteThrough.h"
#include "types/PinsolaError.h"
#include "workfolder/FileListing.h"
#include "workfolder/FrameFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// New files wait beside their final names under names that the listing patterns do not match.
// A staged work copy means its save never finished; a staged frame file without it means the
// copy is in place and the frame was about to follow.
QString StagedPath(const QString& path) {
    return path + QStringLiteral(".new");
}

bool WriteStagedCopy(const QImage& area, const QString& path) {
    return WriteThrough(path, [&](QFile& file) { return WritePlainBitmapFile(area, file); });
}

// The work copy a save replaced, kept for the next save to write over: writing into pages the
// system holds already, and replacing a copy without freeing its blocks, halve the time a save
// of a large picture takes. Hidden and staged, so no listing matches it.
QString SpareIn(const QString& folder) {
    return folder + QStringLiteral("/.spare.new");
}

// Moves the spare to the staged name. Only a spare that no work copy shares is taken: one left
// by a save cut off just after linking it still names the current copy, and is let go.
void TakeSpare(const QString& spare, const QString& staged) {
    const QByteArray sparePath = QFile::encodeName(spare);
    struct stat status {};
    if (lstat(sparePath.constData(), &status) != 0)
        return;
    if (!S_ISREG(status.st_mode) || status.st_nlink != 1 ||
        rename(sparePath.constData(), QFile::encodeName(staged).constData()) != 0)
        unlink(sparePath.constData());
}

// Replaces any file at to in one step.
bool MoveOver(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(),
                            QFile::encodeName(to).toStdString(), error);
    return !error;
}

} // namespace

QString WorkFileName(const QString& picturePath) {
    return QFileInfo(picturePath).fileName();
}

void SaveWorkCopy(const QImage& area, const TRect& frame, const QString& path) {
    FinishInterruptedSave(path);
    const QString stagedCopy = StagedPath(path);
    const QString stagedFrame = StagedPath(FrameFilePath(path));
    const QString spare = SpareIn(QFileInfo(path).absolutePath());
    TakeSpare(spare, stagedCopy);
    if (!WriteStagedCopy(area, stagedCopy))
        throw PinsolaError(QStringLiteral("Cannot create file %1").arg(path));
    const bool frameStaged = WriteFrameFile(stagedFrame, frame);
    // The copy being replaced lives on as the spare; without a link the move frees it.
    const bool spareKept =
        link(QFile::encodeName(path).constData(), QFile::encodeName(spare).constData()) == 0;
    // Moving the copy in is the moment the save takes effect.
    if (!MoveOver(stagedCopy, path)) {
        if (spareKept)
            QFile::remove(spare);
        QFile::remove(stagedCopy);
        QFile::remove(stagedFrame);
        throw PinsolaError(QStringLiteral("Cannot create file %1").arg(path));
    }
    if (frameStaged && !MoveOver(stagedFrame, FrameFilePath(path)))
        QFile::remove(stagedFrame);
}

void FinishInterruptedSave(const QString& path) {
    const QString stagedFrame = StagedPath(FrameFilePath(path));
    if (QFileInfo::exists(StagedPath(path))) {
        QFile::remove(StagedPath(path));
        QFile::remove(stagedFrame);
    } else if (QFileInfo::exists(stagedFrame) && !MoveOver(stagedFrame, FrameFilePath(path))) {
        QFile::remove(stagedFrame);
    }
}

void DropSpare(const QString& workDir) {
    QFile::remove(SpareIn(workDir));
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
