/*
 * Turns a picture rectangle into sixteen bytes and back. Writing into an open file is separate
 * from writing by path, so that a save which opens its files itself, as SaveWorkCopy does, puts
 * down the same bytes.
 */
#include "workfolder/FrameFile.h"

#include "durablefiles/OpenForReading.h"
#include "durablefiles/WriteThrough.h"

#include <QFile>
#include <QtEndian>

#include <array>

namespace {

constexpr qint64 FrameFileSize = 16;

} // namespace

QString FrameFilePath(const QString& workCopyPath) {
    return workCopyPath + QStringLiteral(".~rt");
}

std::optional<TRect> ReadFrameFile(const QString& path) {
    QFile file;
    if (!OpenForReading(file, path, LinkRule::Refuse))
        return std::nullopt;
    std::array<char, FrameFileSize> bytes;
    // A shorter file is refused whole, so no field comes from bytes that were not read; anything
    // after the sixteenth byte is not looked at.
    if (file.read(bytes.data(), FrameFileSize) != FrameFileSize)
        return std::nullopt;
    // Right is field 2, bytes 8 to 11.
    const auto field = [&](int i) { return qFromLittleEndian<qint32>(bytes.data() + 4 * i); };
    return TRect{field(0), field(1), field(2), field(3)};
}

bool WriteFrame(QFile& file, const TRect& rect) {
    std::array<char, FrameFileSize> bytes;
    const qint32 fields[] = {rect.Left, rect.Top, rect.Right, rect.Bottom};
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<qint32>(fields[i], bytes.data() + 4 * i);
    return file.write(bytes.data(), FrameFileSize) == FrameFileSize;
}

bool WriteFrameFile(const QString& path, const TRect& rect) {
    return WriteThrough(path, [&](QFile& file) { return WriteFrame(file, rect); });
}
