#include "sources/SvgSource.h"

#include "sources/ImportError.h"
#include "sources/VectorSize.h"

#include <QCoreApplication>

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

namespace {

struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPointer = std::unique_ptr<GError, GErrorFree>;

QString Reason(GError* error) {
    return error ? QString::fromUtf8(error->message).simplified() : QString();
}

// The drawing's size in its own units: the size it declares in pixels, or else its viewBox.
QSizeF DeclaredSize(RsvgHandle* handle) {
    double width = 0, height = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height))
        return {width, height};
    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength lengthWidth{}, lengthHeight{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &lengthWidth, &hasHeight, &lengthHeight,
                                         &hasViewBox, &viewBox);
    return hasViewBox ? QSizeF(viewBox.width, viewBox.height) : QSizeF();
}

class SvgSource final : public PageSource {
public:
    explicit SvgSource(const QByteArray& document) {
        GError* error = nullptr;
        // Made from bytes, the handle has no base location: librsvg then loads no referenced
        // file or address at all, only data: URLs.
        handle_ = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.constData()),
                                            gsize(document.size()), &error);
        const ErrorPointer owned(error);
        if (!handle_)
            throw ImportError(QCoreApplication::translate(
                                  "ImportError", "cannot be decoded: not a valid SVG drawing (%1)")
                                  .arg(Reason(error)));
        size_ = DeclaredSize(handle_);
        if (!(std::isfinite(size_.width()) && std::isfinite(size_.height()) && size_.width() > 0 &&
              size_.height() > 0))
            throw ImportError(QStringLiteral(
                "is empty: the drawing declares no size (no width and height, no viewBox)"));
    }
    ~SvgSource() override { g_object_unref(handle_); }
    SvgSource(const SvgSource&) = delete;
    SvgSource& operator=(const SvgSource&) = delete;

    int PageCount() const override { return 1; }
    bool HasPages() const override { return false; }

    QImage Render(int, QSize area) override {
        const QSize size = VectorRenderSize(size_, area);
        if (size.isEmpty())
            throw ImportError(
                QCoreApplication::translate("ImportError", "is empty: the drawing has no size"));
        // Drawn on white paper: the page the cleaning takes.
        QImage page(size, QImage::Format_RGB32);
        page.fill(Qt::white);
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            page.bits(), CAIRO_FORMAT_RGB24, size.width(), size.height(), int(page.bytesPerLine()));
        cairo_t* cairo = cairo_create(surface);
        const RsvgRectangle viewport{0, 0, double(size.width()), double(size.height())};
        GError* error = nullptr;
        const bool drawn = rsvg_handle_render_document(handle_, cairo, &viewport, &error) &&
                           cairo_status(cairo) == CAIRO_STATUS_SUCCESS;
        const ErrorPointer owned(error);
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        if (!drawn)
            throw ImportError(
                QCoreApplication::translate(
                    "ImportError", "cannot be decoded: the drawing could not be drawn (%1)")
                    .arg(Reason(error)));
        return page;
    }

private:
    RsvgHandle* handle_ = nullptr;
    QSizeF size_;
};

} // namespace

std::unique_ptr<PageSource> OpenSvgSource(const QByteArray& document) {
    return std::make_unique<SvgSource>(document);
}

bool LooksLikeSvg(const QByteArray& start) {
    if (start.startsWith("\x1f\x8b"))
        return true; // compressed: librsvg unpacks it and says whether it is SVG
    QByteArray text = start;
    if (text.startsWith("\xef\xbb\xbf"))
        text.remove(0, 3);
    // XML (a declaration, comments, a document type) whose root is an svg element.
    return text.trimmed().startsWith('<') && text.contains("<svg");
}
