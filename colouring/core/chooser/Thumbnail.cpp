#include "chooser/Thumbnail.h"

#include "bitmap/BitmapFile.h"
#include "chooser/SampledThumbnail.h"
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
    const bool hasWork = QFileInfo(workCopy).isFile();
    if (hasWork) {
        const auto frame = ReadFrameFile(FrameFilePath(workCopy));
        const QRect part = frame ? QRect(QPoint(frame->Left, frame->Top),
                                         QPoint(frame->Right - 1, frame->Bottom - 1))
                                 : QRect();
        if (auto sampled = SampledPlainBitmap(workCopy, part, box))
            return *sampled;
    } else if (auto sampled = SampledPlainBitmap(templatePath, QRect(), box)) {
        return *sampled;
    }
    std::optional<QImage> picture;
    QRect part;
    if (hasWork) {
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
