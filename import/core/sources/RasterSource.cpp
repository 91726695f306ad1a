/*
 * Decodes a picture file only when its page is asked for; the constructor just takes over the
 * file. Render checks the pixel count twice, before decoding from the size the reader reports and
 * afterwards on the picture itself, since some formats report no size beforehand.
 */
#include "sources/RasterSource.h"

#include "sources/ImportError.h"
#include "sources/InputLimits.h"

#include <QCoreApplication>
#include <QImageReader>

namespace {

QString TooLarge(QSize size) {
    return QCoreApplication::translate("ImportError",
                                       "is too large: %1 x %2 pixels, the limit is %3 megapixels")
        .arg(size.width())
        .arg(size.height())
        .arg(MaxPicturePixels >> 20);
}

class RasterSource final : public PageSource {
public:
    explicit RasterSource(std::unique_ptr<QFile> file) : file_(std::move(file)) {}
    int PageCount() const override { return 1; }
    bool HasPages() const override { return false; }

    QImage Render(int, QSize) override {
        // The reader starts at the file's current position, which an earlier Render may have
        // moved.
        file_->seek(0);
        QImageReader reader(file_.get());
        // Turns the picture as its metadata says, which may swap width and height but leaves the
        // pixel count as it is.
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        // Widened before multiplying: 65536 x 65536 would overflow an int.
        if (size.isValid() && qint64(size.width()) * size.height() > MaxPicturePixels)
            throw ImportError(TooLarge(size));
        // Qt's own allocation guard, raised to the limit above (four bytes a pixel).
        QImageReader::setAllocationLimit(int((MaxPicturePixels * 4) >> 20) + 1);
        QImage picture = reader.read();
        if (picture.isNull())
            throw ImportError(QCoreApplication::translate("ImportError", "cannot be decoded: %1")
                                  .arg(reader.errorString()));
        if (qint64(picture.width()) * picture.height() > MaxPicturePixels)
            throw ImportError(TooLarge(picture.size()));
        return picture;
    }

private:
    std::unique_ptr<QFile> file_;
};

} // namespace

std::unique_ptr<PageSource> OpenRasterSource(std::unique_ptr<QFile> file) {
    return std::make_unique<RasterSource>(std::move(file));
}
