#include "ArrowPress.h"

#include "FillCases.h"
#include "Navigation.h"
#include "Stopwatch.h"
#include "WorkFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

#include <stdexcept>

#include <unistd.h>

ArrowPressRig::ArrowPressRig(int width, int height) : width_(width), height_(height) {
    const QDir root(dir_.path());
    if (!dir_.isValid() || !root.mkdir(QStringLiteral("predlohy")) ||
        !root.mkdir(QStringLiteral("temp")))
        throw std::runtime_error("cannot create a program folder in " +
                                 QDir::tempPath().toStdString());
    const QString templateDir = dir_.path() + QStringLiteral("/predlohy/");
    workDir_ = dir_.path() + QStringLiteral("/temp/");
    const QImage picture = MakeFillCase(FillCase::GridCell, width, height).image;
    for (const QString& name : {QStringLiteral("a.bmp"), QStringLiteral("b.bmp")})
        if (!QImageWriter(templateDir + name, "bmp").write(picture))
            throw std::runtime_error("cannot write " + (templateDir + name).toStdString());
    listing_.PointAt(templateDir);
    listing_.Select(0);
    currentFile_ = listing_.SelectedPath();
    ShowPicture(area_, workDir_, currentFile_, width_, height_);
}

qsizetype ArrowPressRig::FileBytes() const {
    return QFileInfo(currentFile_).size();
}

void ArrowPressRig::PrepareNextPress() {
    FileListing next = listing_;
    next.Select(NextEntry(listing_.SelectedIndex(), listing_.Count()));
    QFile::remove(workDir_ + WorkFileName(next.SelectedPath()));
}

void ArrowPressRig::Press() {
    SaveWork(area_, workDir_, currentFile_);
    listing_.Select(NextEntry(listing_.SelectedIndex(), listing_.Count()));
    currentFile_ = listing_.SelectedPath();
    const TColor colour = area_.Canvas().BrushColor();
    ShowPicture(area_, workDir_, currentFile_, width_, height_);
    area_.Canvas().SetBrushColor(colour);
}

PlainWriteRead::PlainWriteRead(const QString& folder, qsizetype bytes)
    : path_(folder + QStringLiteral("/plain.bin")), bytes_(bytes, 'x'), readBack_(bytes, '\0') {}

double PlainWriteRead::Milliseconds() {
    const double ms = MillisecondsOf([this] {
        QFile out(path_);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(bytes_);
            out.flush();
            fsync(out.handle());
            out.close();
        }
        QFile in(path_);
        if (in.open(QIODevice::ReadOnly))
            in.read(readBack_.data(), readBack_.size());
    });
    QFile::remove(path_);
    return ms;
}
