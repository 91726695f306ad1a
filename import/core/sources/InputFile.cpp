/*
 * Opens an input and hands it back only after checking the opened descriptor itself, so the
 * answers concern the very file that will be read. Each refusal throws ImportError with a reason
 * for the user.
 */
#include "sources/InputFile.h"

#include "sources/ImportError.h"
#include "sources/InputLimits.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString OpenFailure(int error) {
    // ENOTDIR means that a folder in the path is really a file, as in cat.png/page, so nothing
    // exists there either.
    if (error == ENOENT || error == ENOTDIR)
        return QCoreApplication::translate("ImportError", "no such file");
    return QCoreApplication::translate("ImportError", "cannot be read: %1")
        .arg(QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

std::unique_ptr<QFile> OpenInputFile(const QString& path) {
    // Without O_NONBLOCK, opening a pipe with no writer would wait for ever.
    const int descriptor =
        open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        throw ImportError(OpenFailure(errno));
    auto file = std::make_unique<QFile>();
    // Once this succeeds the QFile owns the descriptor, so the checks below can throw without
    // closing it; on failure it is closed by hand.
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(descriptor);
        throw ImportError(QCoreApplication::translate("ImportError", "cannot be read: %1")
                              .arg(file->errorString()));
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0)
        throw ImportError(OpenFailure(errno));
    if (S_ISDIR(status.st_mode))
        throw ImportError(QCoreApplication::translate("ImportError", "is a folder, not a file"));
    if (!S_ISREG(status.st_mode))
        throw ImportError(QCoreApplication::translate(
            "ImportError", "is not a regular file (a device, pipe or socket)"));
    if (status.st_size == 0)
        throw ImportError(QCoreApplication::translate("ImportError", "is empty"));
    // A file of exactly MaxInputBytes still passes; the shift by 20 turns bytes into megabytes for
    // the message.
    if (status.st_size > MaxInputBytes)
        throw ImportError(QCoreApplication::translate("ImportError", "is too large: over %1 MB")
                              .arg(MaxInputBytes >> 20));
    return file;
}
