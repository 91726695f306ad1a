#include "sources/SvgSource.h"

#include "sources/EmbeddedPictures.h"
#include "sources/SvgRenderChild.h"
#include "sources/SvgUnpack.h"

namespace {

class SvgSource final : public PageSource {
public:
    SvgSource(const QByteArray& file, const QString& renderProgram)
        : document_(UnpackSvg(file)), renderProgram_(renderProgram) {
        CheckEmbeddedPictures(document_);
    }
    int PageCount() const override { return 1; }
    bool HasPages() const override { return false; }

    QImage Render(int, QSize area) override {
        return DrawSvgInChild(renderProgram_, document_, area);
    }

private:
    QByteArray document_;
    QString renderProgram_;
};

} // namespace

std::unique_ptr<PageSource> OpenSvgSource(const QByteArray& file, const QString& renderProgram) {
    return std::make_unique<SvgSource>(file, renderProgram);
}

bool LooksLikeSvg(const QByteArray& start) {
    if (IsGzip(start))
        return true; // compressed: it is unpacked, and the renderer says whether it is SVG
    QByteArray text = start;
    if (text.startsWith("\xef\xbb\xbf"))
        text.remove(0, 3);
    // XML (a declaration, comments, a document type) whose root is an svg element.
    return text.trimmed().startsWith('<') && text.contains("<svg");
}
