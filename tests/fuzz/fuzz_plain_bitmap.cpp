// Feeds arbitrary bytes to the plain-layout bitmap reader and to Qt's bitmap decoder: wherever
// ours takes a file, Qt must decode it too, into the same pixels. Whatever ours leaves alone
// goes to Qt in the program, so it needs no check here.

#include "FuzzSupport.h"
#include "bitmap/BitmapFile.h"
#include "bitmap/PlainBitmap.h"
#include "bitmap/PlainBitmapReader.h"

#include <QBuffer>
#include <QFile>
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
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static const std::string path = ScratchPath("plain.bmp");
    WriteScratchFile(path, bytes);
    QFile file(QString::fromStdString(path));
    FUZZ_CHECK(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    const auto header = ParseBitmapHeader(file.peek(BitmapHeadBytes));
    const auto layout =
        header ? PlainBitmapLayoutOf(*header, file.size(), BitmapAllocationLimitMegabytes)
               : std::nullopt;
    if (!layout)
        return 0;
    // One reader for the whole run, so that its buffer is reused as in the program.
    static PlainBitmapReader reader;
    const std::optional<QImage> ours = reader.Read(file, *layout);
    FUZZ_CHECK(ours.has_value());
    const QImage qt = ReadByQt(QByteArray(bytes.data(), qsizetype(bytes.size())));
    FUZZ_CHECK(!qt.isNull());
    FUZZ_CHECK(ours->convertToFormat(QImage::Format_RGB32) == qt);
    return 0;
}
