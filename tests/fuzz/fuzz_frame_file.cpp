// Reads arbitrary bytes as a frame file, then writes the rectangle back and reads it again.

#include "FuzzSupport.h"
#include "workfolder/FrameFile.h"

#include <QFile>
#include <QtEndian>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QString path = QString::fromStdString(ScratchPath("work.bmp.~rt"));
    WriteScratchFile(path.toStdString(), {reinterpret_cast<const char*>(data), size});

    const std::optional<TRect> read = ReadFrameFile(path);
    // Fewer than 16 bytes count as no frame file; more are ignored after the first 16.
    FUZZ_CHECK(read.has_value() == (size >= 16));
    if (!read)
        return 0;
    const auto field = [&](int i) { return qFromLittleEndian<qint32>(data + 4 * i); };
    FUZZ_CHECK(*read == (TRect{field(0), field(1), field(2), field(3)}));

    FUZZ_CHECK(WriteFrameFile(path, *read));
    QFile written(path);
    FUZZ_CHECK(written.open(QIODevice::ReadOnly));
    FUZZ_CHECK(written.readAll() == QByteArray(reinterpret_cast<const char*>(data), 16));
    return 0;
}
