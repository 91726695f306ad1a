/*
 * Builds in memory SVG files that are small to store but costly to open or draw, for tests.
 * HostileSvgs assembles the list; Svg wraps a body in the root element, while HugePng and
 * ChainedBlurs make the longer contents. The PNG and the packed drawing both rest on
 * DeflateRepeated, which writes one compressed block many times and then puts the right checksum
 * at the end. Gzip takes the same path without a repeated block.
 */
#include "HostileSvgs.h"

#include "ImportInputs.h"

#include <QtEndian>

#include <zlib.h>

namespace {

// Decides the header and trailer around the compressed data, and with them the checksum: Adler-32
// for zlib, CRC-32 for gzip.
enum class Wrapper { Zlib, Gzip };

// Feeds the input to a stream that lives on between calls and returns what came out. Output space
// left over after a call means nothing more is pending, which ends the loop. The input's size must
// fit zlib's uInt.
QByteArray Deflate(z_stream& stream, const QByteArray& input, int flush) {
    QByteArray output;
    // zlib declares its input as writable but does not write to it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
    stream.avail_in = uInt(input.size());
    char buffer[65536];
    do {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        deflate(&stream, flush);
        output.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
    } while (stream.avail_out == 0);
    return output;
}

// zlib or gzip data of head, count copies of block and tail, made in the time of one block: a
// block compressed after a full flush, which empties the compressor's history, refers to
// nothing before it, so its compressed bytes can simply repeat. The checksum (and length) at the
// end are then made for the whole.
QByteArray DeflateRepeated(Wrapper wrapper, const QByteArray& head, const QByteArray& block,
                           int count, const QByteArray& tail) {
    const bool gzip = wrapper == Wrapper::Gzip;
    z_stream stream{};
    // Adding 16 to the window bits asks zlib for a gzip wrapper instead of its own.
    deflateInit2(&stream, 9, Z_DEFLATED, gzip ? 16 + MAX_WBITS : MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    // The head is flushed in full too; otherwise the block could refer back into it, which would
    // hold for the first copy only.
    QByteArray data = Deflate(stream, head, Z_FULL_FLUSH);
    const QByteArray compressedBlock = Deflate(stream, block, Z_FULL_FLUSH);
    for (int i = 0; i < count; ++i)
        data += compressedBlock;
    // Finishing also writes a trailer, but one made for the head, a single block and the tail; it
    // is overwritten below.
    data += Deflate(stream, tail, Z_FINISH);
    deflateEnd(&stream);

    const auto sum = [&](const QByteArray& bytes) {
        const auto* start = reinterpret_cast<const Bytef*>(bytes.constData());
        return gzip ? crc32(crc32(0, nullptr, 0), start, uInt(bytes.size()))
                    : adler32(adler32(0, nullptr, 0), start, uInt(bytes.size()));
    };
    const auto combine = [&](uLong first, uLong second, qint64 secondLength) {
        return gzip ? crc32_combine(first, second, z_off_t(secondLength))
                    : adler32_combine(first, second, z_off_t(secondLength));
    };
    uLong check = sum(head);
    const uLong blockCheck = sum(block);
    // Combining needs only the two checksums and the second length, so no copy's bytes are read
    // again.
    for (int i = 0; i < count; ++i)
        check = combine(check, blockCheck, block.size());
    check = combine(check, sum(tail), tail.size());
    if (gzip) {
        // gzip ends with the checksum and then the length modulo 2^32, both little-endian. 2048
        // blocks of 1 MiB make 2147483648 bytes, too many for a signed 32-bit number but not for
        // this one.
        const quint32 length = quint32(head.size() + qint64(block.size()) * count + tail.size());
        qToLittleEndian(quint32(check), data.data() + data.size() - 8);
        qToLittleEndian(length, data.data() + data.size() - 4);
    } else {
        // The zlib trailer is the checksum alone, in big-endian order.
        qToBigEndian(quint32(check), data.data() + data.size() - 4);
    }
    return data;
}

QByteArray Svg(const QByteArray& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
           R"(width="600" height="400">)" +
           body + "</svg>\n";
}

// A black and white PNG of side x side pixels, one bit each, all white.
QByteArray HugePng(int side) {
    QByteArray header(13, 0);
    qToBigEndian(quint32(side), header.data());
    qToBigEndian(quint32(side), header.data() + 4);
    header[8] = 1; // bit depth
    constexpr int RowsABlock = 1000;
    // A PNG row starts with its filter byte, 0 for none. At one bit a pixel 40000 pixels take 5000
    // bytes, so such a row has 5001.
    const QByteArray row = QByteArray(1, '\0') + QByteArray((side + 7) / 8, '\xff');
    // A side of 40000 makes 40 blocks and an empty tail; rows beyond a multiple of 1000 go into
    // the tail.
    const QByteArray pixels = DeflateRepeated(Wrapper::Zlib, {}, row.repeated(RowsABlock),
                                              side / RowsABlock, row.repeated(side % RowsABlock));
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) +
           PngChunk("IDAT", pixels) + PngChunk("IEND", {});
}

QByteArray ChainedBlurs(int count) {
    QByteArray filter = R"(<filter id="f" x="-50%" y="-50%" width="200%" height="200%">)";
    QByteArray previous = "SourceGraphic";
    for (int i = 0; i < count; ++i) {
        // Each blur reads the result of the one before: the first takes SourceGraphic and gives
        // b0, the second takes b0 and gives b1.
        const QByteArray result = "b" + QByteArray::number(i);
        filter += R"(<feGaussianBlur in=")" + previous + R"(" stdDeviation="20" result=")" +
                  result + R"("/>)";
        previous = result;
    }
    // The last literal has a delimiter of its own, since the bracket and quote after #f would end
    // a plain raw string.
    return Svg(filter + R"(</filter><rect x="100" y="100" width="400" height="200" )"
                        R"svg(filter="url(#f)"/>)svg");
}

} // namespace

QByteArray Gzip(const QByteArray& bytes) {
    // With no copies and an empty tail, the combined checksum stays that of the bytes themselves.
    return DeflateRepeated(Wrapper::Gzip, bytes, {}, 0, {});
}

std::vector<HostileSvg> HostileSvgs() {
    std::vector<HostileSvg> drawings;
    drawings.push_back(
        {"data: PNG of 40000 x 40000", QStringLiteral("picture.svg"),
         Svg(R"(<image width="600" height="400" xlink:href="data:image/png;base64,)" +
             HugePng(40000).toBase64() + R"("/>)")});
    // The 2 GB are spaces inside an XML comment that the head opens and the tail closes, so the
    // drawing itself is one small rectangle.
    drawings.push_back(
        {".svgz unpacking to 2 GB", QStringLiteral("bomb.svgz"),
         DeflateRepeated(Wrapper::Gzip,
                         R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><!--)",
                         QByteArray(1 << 20, ' '), 2048,
                         R"(--><rect width="10" height="10"/></svg>)")});
    drawings.push_back(
        {"feTurbulence with 100000 octaves", QStringLiteral("turbulence.svg"),
         Svg(R"(<filter id="f"><feTurbulence baseFrequency="0.05" numOctaves="100000"/></filter>)"
             R"svg(<rect width="600" height="400" filter="url(#f)"/>)svg")});
    drawings.push_back(
        {"2000 chained feGaussianBlur", QStringLiteral("blurs.svg"), ChainedBlurs(2000)});
    // 27 characters times 80000 make 2160000, enough to be cut to exactly 2097152.
    drawings.push_back(
        {"2 MB of text", QStringLiteral("text.svg"),
         Svg(R"(<text x="10" y="50" font-size="20">)" +
             QByteArray("Lorem ipsum dolor sit amet ").repeated(80000).left(2 << 20) + "</text>")});
    return drawings;
}
