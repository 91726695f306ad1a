/*
 * Turns SVG bytes into a picture: DrawSvg parses them, finds the drawing's size, fits it to the
 * area, takes page memory from the caller's function and lets librsvg draw into it through cairo.
 * The size is settled before the memory is asked for, so a drawing without one costs no page. A
 * drawing that fails leaves as SvgDrawError, with librsvg's message as detail where there is one;
 * a null page leaves as std::bad_alloc.
 */
#include "sources/SvgDrawing.h"

#include "sources/VectorSize.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

namespace {

// Every library object is held by an owner that frees it, so that no early return or exception
// loses one.
struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
struct SurfaceDestroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDestroy {
    void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
};
using HandlePointer = std::unique_ptr<RsvgHandle, ObjectUnref>;
using ErrorPointer = std::unique_ptr<GError, ErrorFree>;
using SurfacePointer = std::unique_ptr<cairo_surface_t, SurfaceDestroy>;
using ContextPointer = std::unique_ptr<cairo_t, ContextDestroy>;

// simplified joins a message of several lines into the one line that Detail holds.
QString Message(const ErrorPointer& error) {
    return error ? QString::fromUtf8(error->message).simplified() : QString();
}

HandlePointer Parse(const QByteArray& document) {
    GError* error = nullptr;
    HandlePointer handle(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(document.constData()), gsize(document.size()), &error));
    // Taken over before the throw below, so the error is freed on that path too.
    const ErrorPointer owned(error);
    if (!handle)
        throw SvgDrawError{SvgDrawError::Kind::NotSvg, Message(owned)};
    return handle;
}

// The drawing's size in its own units: the size it declares in pixels, or else its viewBox.
QSizeF DeclaredSize(RsvgHandle* handle) {
    double width = 0, height = 0;
    // Fails for sizes that depend on a viewport, such as percentages; then a viewBox of "0 0 200
    // 100" gives 200 x 100. Without a viewBox the result is an invalid size, which HasExtent
    // refuses.
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height))
        return {width, height};
    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength lengthWidth{}, lengthHeight{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &lengthWidth, &hasHeight, &lengthHeight,
                                         &hasViewBox, &viewBox);
    return hasViewBox ? QSizeF(viewBox.width, viewBox.height) : QSizeF();
}

bool HasExtent(QSizeF size) {
    return std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() > 0 &&
           size.height() > 0;
}

// librsvg reports cairo's "no memory" in its message, as the name of cairo's status.
bool OutOfMemory(cairo_t* cairo, const QString& message) {
    return cairo_status(cairo) == CAIRO_STATUS_NO_MEMORY ||
           message.contains(QLatin1String("NoMemory")) ||
           message.contains(QLatin1String("out of memory"), Qt::CaseInsensitive);
}

} // namespace

// The pixels are not set yet. If the allocation fails the picture is null, and DrawSvg throws.
QImage NewPage(QSize size) {
    return QImage(size, QImage::Format_RGB32);
}

QImage DrawSvg(const QByteArray& document, QSize area, const PageMemory& memory) {
    const HandlePointer handle = Parse(document);
    const QSizeF declared = DeclaredSize(handle.get());
    if (!HasExtent(declared))
        throw SvgDrawError{SvgDrawError::Kind::NoSize, {}};
    const QSize size = VectorRenderSize(declared, area);
    if (size.isEmpty())
        throw SvgDrawError{SvgDrawError::Kind::NoSize, {}};
    // Drawn on white paper: the page the cleaning takes.
    QImage page = memory(size);
    if (page.isNull())
        throw std::bad_alloc();
    // fill and bits copy a picture that shares its data, so memory must return one with no other
    // owner, or the drawing lands in the copy.
    page.fill(Qt::white);
    // The surface borrows the page's pixels, which must outlive it. Cairo's RGB24 and Qt's RGB32
    // both use 32 bits a pixel with the top byte unused, so nothing is converted.
    const SurfacePointer surface(cairo_image_surface_create_for_data(
        page.bits(), CAIRO_FORMAT_RGB24, size.width(), size.height(), int(page.bytesPerLine())));
    const ContextPointer cairo(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, double(size.width()), double(size.height())};
    GError* error = nullptr;
    // The context keeps an error status of its own, so it is asked as well as librsvg.
    const bool drawn = rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error) &&
                       cairo_status(cairo.get()) == CAIRO_STATUS_SUCCESS;
    const ErrorPointer owned(error);
    if (!drawn) {
        const QString message = Message(owned);
        throw SvgDrawError{OutOfMemory(cairo.get(), message) ? SvgDrawError::Kind::OutOfMemory
                                                             : SvgDrawError::Kind::NotDrawn,
                           message};
    }
    return page;
}
