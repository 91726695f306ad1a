/*
 * Turns the bytes of an SVG file into the plain document. Input without the gzip signature is
 * returned as it is. Other input is inflated with zlib in steps of at most 1 MB, and the size
 * limit is checked before each step, so memory grows with the data that really comes out.
 */
#include "sources/SvgUnpack.h"

#include "sources/ImportError.h"
#include "sources/InputLimits.h"

#include <QCoreApplication>

#include <zlib.h>

#include <algorithm>
#include <memory>

namespace {

constexpr qsizetype Chunk = qsizetype(1) << 20;
// zlib reads the gzip header and trailer itself.
constexpr int GzipWindowBits = 16 + MAX_WBITS;

struct InflateEnd {
    void operator()(z_stream* stream) const { inflateEnd(stream); }
};

ImportError Damaged() {
    return ImportError(QCoreApplication::translate(
        "SvgUnpack", "cannot be decoded: the compressed drawing is damaged or cut short"));
}

} // namespace

bool IsGzip(const QByteArray& start) {
    return start.startsWith("\x1f\x8b");
}

QByteArray UnpackSvg(const QByteArray& file) {
    if (!IsGzip(file))
        return file;
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK)
        throw std::bad_alloc();
    // Takes over once inflateInit2 has succeeded, so that each throw below still releases zlib's
    // state.
    const std::unique_ptr<z_stream, InflateEnd> owned(&stream);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(file.constData()));
    stream.avail_in = uInt(file.size()); // within the input limit, far below 4 GB
    QByteArray document;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (document.size() >= MaxInputBytes)
            throw ImportError(
                //: %1 is the input size limit in megabytes.
                QCoreApplication::translate("SvgUnpack",
                                            "is too large: it unpacks to more than %1 MB")
                    .arg(MaxInputBytes >> 20));
        const qsizetype start = document.size();
        // Cut to what is left under the limit, so the document can't grow past MaxInputBytes; a
        // stream still unfinished at that size is refused on the next turn.
        const qsizetype room = std::min(Chunk, MaxInputBytes - start);
        document.resize(start + room);
        stream.next_out = reinterpret_cast<Bytef*>(document.data() + start);
        stream.avail_out = uInt(room);
        status = inflate(&stream, Z_NO_FLUSH);
        // Drops the part inflate did not fill: with 1024 KB of room and 300 KB left over, 724 KB
        // stay.
        document.resize(start + room - qsizetype(stream.avail_out));
        if (status == Z_MEM_ERROR)
            throw std::bad_alloc();
        if (status != Z_OK && status != Z_STREAM_END)
            throw Damaged();
        // The input is used up and there was room for more output, yet the stream has not ended:
        // the file was cut short.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            throw Damaged();
    }
    return document;
}
