#include "sources/EmbeddedPictures.h"

#include "sources/ImportError.h"
#include "sources/InputLimits.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QSize>

#include <algorithm>

namespace {

// Enough of a picture for its header, where every format Qt reads states its size, and for the
// metadata some cameras put before it.
constexpr qsizetype HeadBytes = qsizetype(1) << 20;
constexpr qsizetype MaxMediaType = 256;

bool EndsValue(char c) {
    return c == '"' || c == '\'' || c == ')' || c == '<' || c == '>';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

struct EmbeddedPicture {
    QByteArray Head; // the start of the picture, decoded
    qsizetype End;   // where its scan stopped in the document
};

// The data: URL whose media type begins at `start`: the start of the picture it holds. Its head
// is empty when it is no data: URL.
EmbeddedPicture PictureAt(const QByteArray& document, qsizetype start) {
    const QByteArrayView mediaType(document.constData() + start,
                                   std::min(MaxMediaType, document.size() - start));
    const qsizetype comma = mediaType.indexOf(',');
    if (comma < 0)
        return {{}, start};
    const bool base64 = document.mid(start, comma).toLower().contains(";base64");
    // Base64 takes blanks between its characters; four of them make three bytes.
    const qsizetype wanted = base64 ? HeadBytes / 3 * 4 : HeadBytes * 3;
    QByteArray encoded;
    qsizetype i = start + comma + 1;
    for (; i < document.size() && encoded.size() < wanted; ++i) {
        const char c = document[i];
        if (EndsValue(c))
            break;
        if (!(base64 && IsBlank(c)))
            encoded += c;
    }
    if (!base64)
        return {QByteArray::fromPercentEncoding(encoded), i};
    encoded.truncate(encoded.size() / 4 * 4);
    return {QByteArray::fromBase64(encoded), i};
}

// The formats librsvg decodes pictures of, told by their first bytes as Qt's readers tell them.
// Anything else, SVG above all (Qt would parse the whole drawing here, outside the render
// child), is not asked.
QByteArray FormatOf(const QByteArray& head) {
    if (head.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (head.startsWith("\xff\xd8\xff"))
        return "jpeg";
    if (head.startsWith("GIF8"))
        return "gif";
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        return "webp";
    if (head.startsWith("BM"))
        return "bmp";
    if (head.startsWith("II*") || head.startsWith("MM\0*"))
        return "tiff";
    return {};
}

// The size the picture's header states, or an invalid size.
QSize StatedSize(QByteArray head) {
    const QByteArray format = FormatOf(head);
    if (format.isEmpty())
        return {};
    QBuffer buffer(&head);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    return reader.size();
}

} // namespace

void CheckEmbeddedPictures(const QByteArray& document) {
    constexpr char Scheme[] = "data:";
    constexpr qsizetype SchemeLength = sizeof(Scheme) - 1;
    // Each byte is looked at once: a picture's scan goes on from where the last one stopped.
    for (qsizetype colon = document.indexOf(':'); colon >= 0;
         colon = document.indexOf(':', colon + 1)) {
        const qsizetype start = colon + 1 - SchemeLength;
        if (start < 0 || qstrnicmp(document.constData() + start, Scheme, SchemeLength) != 0)
            continue;
        const EmbeddedPicture picture = PictureAt(document, colon + 1);
        colon = picture.End;
        const QSize size = StatedSize(picture.Head);
        if (size.isValid() && qint64(size.width()) * size.height() > MaxPicturePixels)
            throw ImportError(
                //: %1 x %2 is the embedded picture's size, %3 the limit in megapixels.
                QCoreApplication::translate(
                    "EmbeddedPictures",
                    "is too large: it embeds a picture of %1 x %2 pixels, the limit is %3 "
                    "megapixels")
                    .arg(size.width())
                    .arg(size.height())
                    .arg(MaxPicturePixels >> 20));
    }
}
