#include "job/StagedWrite.h"

#include "files/BlockWriter.h"
#include "sources/ImportError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageWriter>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Hidden and without the ".bmp" ending, so that Pinsola never lists a staged file.
QString StagedPath(const QDir& folder, const QString& name) {
    return folder.absoluteFilePath(
        QStringLiteral(".%1.%2.new").arg(name).arg(QCoreApplication::applicationPid()));
}

bool WriteBitmap(const QImage& image, const QString& path) {
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    BlockWriter blocks(file);
    const bool written =
        QImageWriter(&blocks, "bmp").write(image.convertToFormat(QImage::Format_RGB888)) &&
        blocks.Finish() && file.flush() && fsync(file.handle()) == 0;
    file.close();
    if (!written)
        QFile::remove(path);
    return written;
}

// A name taken by anything, a dangling link included.
bool NameTaken(const QString& path) {
    std::error_code error;
    return std::filesystem::exists(
        std::filesystem::symlink_status(QFile::encodeName(path).toStdString(), error));
}

bool MoveOver(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Moves in only where no file is, in one step; a file system that cannot promise it gets a check
// just before.
bool MoveInBeside(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from), target = QFile::encodeName(to);
    if (renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    return !NameTaken(to) && MoveOver(from, to);
}

} // namespace

WriteResult WriteTemplateFile(const QImage& image, const QString& folder, const QString& name,
                              bool replace) {
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        throw ImportError(QStringLiteral("cannot create the folder %1").arg(dir.absolutePath()));
    const QString target = dir.absoluteFilePath(name);
    if (!replace && NameTaken(target))
        return WriteResult::AlreadyExists;
    const QString staged = StagedPath(dir, name);
    if (!WriteBitmap(image, staged))
        throw ImportError(QStringLiteral("cannot write %1").arg(target));
    const bool moved = replace ? MoveOver(staged, target) : MoveInBeside(staged, target);
    if (!moved) {
        QFile::remove(staged);
        if (!replace && NameTaken(target))
            return WriteResult::AlreadyExists;
        throw ImportError(QStringLiteral("cannot write %1").arg(target));
    }
    return WriteResult::Written;
}
