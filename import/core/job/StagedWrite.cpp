/*
 * Saves a template in two stages: the bitmap is written to a staged file in the target folder,
 * then moved to its final name. A name already taken is an ordinary result, while other failures
 * throw ImportError; after a move that did not succeed, the staged file is removed first.
 */
#include "job/StagedWrite.h"

#include "durablefiles/BlockWriter.h"
#include "durablefiles/MoveInNew.h"
#include "durablefiles/MoveOver.h"
#include "durablefiles/WriteThrough.h"
#include "sources/ImportError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageWriter>

namespace {

// Hidden and without the ".bmp" ending, so that Pinsola never lists a staged file.
QString StagedPath(const QDir& folder, const QString& name) {
    // For cat.bmp in process 4321 this gives ".cat.bmp.4321.new"; the process id keeps two runs
    // going at once from writing to the same staged file.
    return folder.absoluteFilePath(
        QStringLiteral(".%1.%2.new").arg(name).arg(QCoreApplication::applicationPid()));
}

bool WriteBitmap(const QImage& image, QFile& file) {
    BlockWriter blocks(file);
    // RGB888 has no alpha, which gives the 24-bit bitmap. Finish runs only once the encoder has
    // succeeded, and its failure fails the write too.
    return QImageWriter(&blocks, "bmp").write(image.convertToFormat(QImage::Format_RGB888)) &&
           blocks.Finish();
}

} // namespace

WriteResult WriteTemplateFile(const QImage& image, const QString& folder, const QString& name,
                              bool replace) {
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        throw ImportError(QCoreApplication::translate("ImportError", "cannot create the folder %1")
                              .arg(dir.absolutePath()));
    const QString target = dir.absoluteFilePath(name);
    const QString staged = StagedPath(dir, name);
    if (!WriteThrough(staged, [&](QFile& file) { return WriteBitmap(image, file); }))
        throw ImportError(
            QCoreApplication::translate("ImportError", "cannot write %1").arg(target));
    if (replace) {
        if (MoveOver(staged, target))
            return WriteResult::Written;
    } else {
        switch (MoveInNew(staged, target)) {
        case MoveInResult::Moved:
            return WriteResult::Written;
        case MoveInResult::NameTaken:
            QFile::remove(staged);
            return WriteResult::AlreadyExists;
        case MoveInResult::Failed:
            break;
        }
    }
    QFile::remove(staged);
    throw ImportError(QCoreApplication::translate("ImportError", "cannot write %1").arg(target));
}
