/*
 * Sets up a throwaway program folder for timing the next-picture arrow, and a plain file write and
 * read to compare it with. The rig's constructor does the setup once; each round then calls
 * PrepareNextPress off the clock and Press on it. PlainWriteRead splits the same way into Prepare
 * and WriteAndRead, on a file of the size its caller passes.
 */
#include "ArrowPress.h"

#include "Stopwatch.h"
#include "support/FillCases.h"
#include "workfolder/WorkFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

// dir_ is declared before book_, so the folder exists before the book and is removed only after
// the book is destroyed.
ArrowPressRig::ArrowPressRig(int width, int height) : width_(width), height_(height) {
    const QDir root(dir_.path());
    if (!dir_.isValid() || !root.mkdir(QStringLiteral("predlohy")) ||
        !root.mkdir(QStringLiteral("temp")))
        throw std::runtime_error("cannot create a program folder in " +
                                 QDir::tempPath().toStdString());
    const QString templateDir = dir_.path() + QStringLiteral("/predlohy/");
    const QImage picture = MakeFillCase(FillCase::GridCell, width, height).Image;
    for (const QString& name : {QStringLiteral("a.bmp"), QStringLiteral("b.bmp")})
        if (!QImageWriter(templateDir + name, "bmp").write(picture))
            throw std::runtime_error("cannot write " + (templateDir + name).toStdString());
    book_.OpenWorkFolder(dir_.path() + QStringLiteral("/temp/"), false);
    book_.OpenTemplates(templateDir);
    book_.ShowCurrent(width_, height_);
}

qsizetype ArrowPressRig::FileBytes() const {
    return QFileInfo(book_.CurrentFile()).size();
}

void ArrowPressRig::PrepareNextPress() {
    const QString next = book_.Neighbour(PictureBook::Direction::Next);
    // If there is no such work copy, remove just returns false, which is ignored.
    QFile::remove(book_.WorkDir() + WorkFileName(next));
}

void ArrowPressRig::Press() {
    book_.Move(PictureBook::Direction::Next, width_, height_);
}

PlainWriteRead::PlainWriteRead(const QString& folder, qsizetype bytes)
    : folder_(folder), path_(folder + QStringLiteral("/plain.bin")), bytes_(bytes, 'x'),
      readBack_(bytes, '\0') {}

void PlainWriteRead::Prepare() {
    QFile::remove(path_);
}

void PlainWriteRead::WriteAndRead() {
    QFile out(path_);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(bytes_);
        // flush hands QFile's own buffer to the system first; fsync can force only bytes the
        // system already has.
        out.flush();
        fsync(out.handle());
        out.close();
    }
    // A new file's entry in its folder is synced apart from its contents, through a descriptor of
    // the folder.
    const int folder = open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    QFile in(path_);
    if (in.open(QIODevice::ReadOnly))
        in.read(readBack_.data(), readBack_.size());
}

double PlainWriteRead::Milliseconds() {
    Prepare();
    return MillisecondsOf([this] { WriteAndRead(); });
}
