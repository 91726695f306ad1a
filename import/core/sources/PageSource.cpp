#include "sources/PageSource.h"

#include "sources/ImportError.h"
#include "sources/InputLimits.h"
#include "sources/PdfSource.h"
#include "sources/RasterSource.h"
#include "sources/SvgSource.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

bool IsPdf(QFile& file) {
    // Readers accept a PDF header anywhere in the first kilobyte.
    return file.peek(1024).contains("%PDF-");
}

} // namespace

std::unique_ptr<PageSource> OpenPageSource(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        throw ImportError(QStringLiteral("no such file"));
    if (info.isDir())
        throw ImportError(QStringLiteral("is a folder, not a file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ImportError(QStringLiteral("cannot be read: %1").arg(file.errorString()));
    if (file.size() == 0)
        throw ImportError(QStringLiteral("is empty"));
    if (file.size() > MaxInputBytes)
        throw ImportError(QStringLiteral("is too large: over %1 MB").arg(MaxInputBytes >> 20));
    if (IsPdf(file))
        return OpenPdfSource(path);
    const QByteArray format = QImageReader::imageFormat(&file);
    file.close();
    if (format == "svg" || format == "svgz")
        return OpenSvgSource(path);
    if (!format.isEmpty())
        return OpenRasterSource(path);
    throw ImportError(QStringLiteral(
        "is not a picture, SVG or PDF this tool can read (PNG, JPEG, GIF, BMP, WebP, TIFF, ...)"));
}
