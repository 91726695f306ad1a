// Feeds arbitrary bytes, as a file, to the chooser's thumbnail sampler of plain bitmaps, with any
// box and any part of the picture: wherever it takes a file, Qt's decoder takes it too, and the
// thumbnail fits the box and is the one sampled from Qt's pixels. The sampler reads a mapped file,
// where the sanitizers see no bounds; a read past the pixels shows as a mismatch with Qt's, or as
// a fault past the mapping's last page.
//
// Input: the box's width and height (1 to 256), a part's left and top (signed) and its width and
// height (0 and 0 for the whole picture), one byte each, then the file.

#include "FuzzSupport.h"
#include "bitmap/BitmapFile.h"
#include "chooser/SampledThumbnail.h"
#include "support/ReferenceThumbnail.h"

#include <QBuffer>
#include <QImageReader>

namespace {

QImage ReadByQt(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(BitmapAllocationLimitMegabytes);
    return reader.read();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Warnings about refused images would only slow the runs down.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader input(data, size);
    const QSize box(1 + input.Byte(), 1 + input.Byte());
    const int left = std::int8_t(input.Byte());
    const int top = std::int8_t(input.Byte());
    const int width = input.Byte();
    const int height = input.Byte();
    const QRect part(left, top, width, height);
    const std::string_view bytes = input.Rest();
    static const std::string path = ScratchPath("thumbnail.bmp");
    WriteScratchFile(path, bytes);

    const auto thumbnail = SampledPlainBitmap(QString::fromStdString(path), part, box);
    if (!thumbnail)
        return 0;
    const QImage qt = ReadByQt(QByteArray(bytes.data(), qsizetype(bytes.size())));
    FUZZ_CHECK(!qt.isNull());
    const QRect source = part.isNull() ? qt.rect() : part.intersected(qt.rect());
    FUZZ_CHECK(!source.isEmpty());
    // Within the box and the part, and filling one of the two sides it may: the proportions kept.
    const QSize got = thumbnail->size();
    FUZZ_CHECK(!got.isEmpty() && got.width() <= box.width() && got.height() <= box.height());
    FUZZ_CHECK(got.width() <= source.width() && got.height() <= source.height());
    FUZZ_CHECK(got.width() == std::min(box.width(), source.width()) ||
               got.height() == std::min(box.height(), source.height()));
    FUZZ_CHECK(*thumbnail == ReferenceThumbnail(qt, source, got));
    return 0;
}
