#include "chooser/Thumbnail.h"

#include "bitmap/BitmapFile.h"
#include "workfolder/FrameFile.h"
#include "workfolder/WorkFolder.h"

#include <QFileInfo>

namespace {

// The part of a work copy its frame file names; the whole copy when the frame is missing or
// lies outside it.
QRect FramePart(const QImage& copy, const QString& copyPath) {
    const auto frame = ReadFrameFile(FrameFilePath(copyPath));
    if (!frame)
        return copy.rect();
    const QRect part =
        QRect(QPoint(frame->Left, frame->Top), QPoint(frame->Right - 1, frame->Bottom - 1))
            .intersected(copy.rect());
    return part.isEmpty() ? copy.rect() : part;
}

} // namespace

QImage ReadThumbnail(const QString& templatePath, const QString& workDir, QSize box) {
    const QString workCopy = workDir + WorkFileName(templatePath);
    std::optional<QImage> picture;
    QRect part;
    if (QFileInfo(workCopy).isFile()) {
        picture = ReadBitmapFile(workCopy);
        if (picture)
            part = FramePart(*picture, workCopy);
    }
    if (!picture) {
        picture = ReadBitmapFile(templatePath);
        if (!picture)
            return {};
        part = picture->rect();
    }
    const QImage cut = part == picture->rect() ? *picture : picture->copy(part);
    return cut.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}
