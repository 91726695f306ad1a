#include "sources/SvgSource.h"

#include "sources/ImportError.h"
#include "sources/SvgDrawing.h"

namespace {

class SvgSource final : public PageSource {
public:
    explicit SvgSource(const QByteArray& document) : document_(document) {}
    int PageCount() const override { return 1; }
    bool HasPages() const override { return false; }

    QImage Render(int, QSize area) override {
        try {
            return DrawSvg(document_, area);
        } catch (const SvgDrawError& error) {
            throw ImportError(error.Reason());
        }
    }

private:
    QByteArray document_;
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
