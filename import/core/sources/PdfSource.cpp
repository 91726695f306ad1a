/*
 * Checks a PDF once on opening and then draws its pages on request. The constructor refuses a
 * document that does not load, has no pages or has too many, so an object that exists has a loaded
 * document of 1 to MaxDocumentPages pages. Render draws from that document, which goes on reading
 * the open file. These failures leave as ImportError, with the text for the user.
 */
#include "sources/PdfSource.h"

#include "sources/ImportError.h"
#include "sources/InputLimits.h"
#include "sources/VectorSize.h"

#include <QCoreApplication>
#include <QPdfDocument>

namespace {

QString LoadFailure(QPdfDocument::Error error) {
    switch (error) {
    case QPdfDocument::Error::IncorrectPassword:
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return QCoreApplication::translate("ImportError",
                                           "is encrypted: a PDF with a password cannot be read");
    default:
        return QCoreApplication::translate("ImportError",
                                           "cannot be decoded: not a valid PDF document");
    }
}

class PdfSource final : public PageSource {
public:
    explicit PdfSource(std::unique_ptr<QFile> file) : file_(std::move(file)) {
        document_.load(file_.get());
        // load returns nothing for a device, so the status tells whether it worked.
        if (document_.status() != QPdfDocument::Status::Ready)
            throw ImportError(LoadFailure(document_.error()));
        if (document_.pageCount() < 1)
            throw ImportError(
                QCoreApplication::translate("ImportError", "is empty: the document has no pages"));
        if (document_.pageCount() > MaxDocumentPages)
            throw ImportError(QCoreApplication::translate("ImportError",
                                                          "is too large: %1 pages, the limit is %2")
                                  .arg(document_.pageCount())
                                  .arg(MaxDocumentPages));
    }
    int PageCount() const override { return document_.pageCount(); }
    bool HasPages() const override { return true; }

    // page counts from 0 and is not checked here; it must be below PageCount().
    QImage Render(int page, QSize area) override {
        const QSize size = VectorRenderSize(document_.pagePointSize(page), area);
        // Tested before drawing, so that a page without extent gets its own reason instead of the
        // one for a failed render.
        if (size.isEmpty())
            throw ImportError(
                QCoreApplication::translate("ImportError", "is empty: the page has no size"));
        const QImage picture = document_.render(page, size);
        if (picture.isNull())
            throw ImportError(QCoreApplication::translate(
                "ImportError", "cannot be decoded: the page could not be drawn"));
        return picture;
    }

private:
    // Declared before document_ and so destroyed after it: members go in reverse order, and the
    // document must not outlive its file.
    std::unique_ptr<QFile> file_; // read by the document while it lives
    QPdfDocument document_;
};

} // namespace

std::unique_ptr<PageSource> OpenPdfSource(std::unique_ptr<QFile> file) {
    return std::make_unique<PdfSource>(std::move(file));
}
