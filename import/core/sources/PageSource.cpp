#include "sources/PageSource.h"

#include "sources/ImportError.h"
#include "sources/InputFile.h"
#include "sources/PdfSource.h"
#include "sources/RasterSource.h"
#include "sources/SvgSource.h"

#include <QCoreApplication>
#include <QImageReader>

namespace {

// Readers accept a PDF header anywhere in the first kilobyte.
bool IsPdf(const QByteArray& start) {
    return start.left(1024).contains("%PDF-");
}

// Far enough for an XML declaration, comments and a document type before the svg element.
constexpr qint64 SvgLookAhead = 64 * 1024;

} // namespace

std::unique_ptr<PageSource> OpenPageSource(const QString& path, const QString& svgRenderProgram) {
    std::unique_ptr<QFile> file = OpenInputFile(path);
    const QByteArray start = file->peek(SvgLookAhead);
    if (IsPdf(start))
        return OpenPdfSource(std::move(file));
    // SVG is never left to an image plugin: only librsvg draws it.
    if (LooksLikeSvg(start))
        return OpenSvgSource(file->readAll(), svgRenderProgram);
    const QByteArray format = QImageReader::imageFormat(file.get());
    if (format == "svg" || format == "svgz")
        return OpenSvgSource(file->readAll(), svgRenderProgram);
    if (!format.isEmpty())
        return OpenRasterSource(std::move(file));
    throw ImportError(QCoreApplication::translate(
        "ImportError",
        "is not a picture, SVG or PDF this tool can read (PNG, JPEG, GIF, BMP, WebP, TIFF, ...)"));
}
