#include "sources/SvgSource.h"

#include "sources/ImportError.h"
#include "sources/VectorSize.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

class SvgSource final : public PageSource {
public:
    explicit SvgSource(const QString& path) : renderer_(path) {
        if (!renderer_.isValid())
            throw ImportError(QStringLiteral("cannot be decoded: not a valid SVG drawing"));
    }
    int PageCount() const override { return 1; }
    bool HasPages() const override { return false; }

    QImage Render(int, QSize area) override {
        const QSize size = VectorRenderSize(renderer_.viewBoxF().size(), area);
        if (size.isEmpty())
            throw ImportError(QStringLiteral("is empty: the drawing has no size"));
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        renderer_.render(&painter);
        painter.end();
        return picture;
    }

private:
    QSvgRenderer renderer_;
};

} // namespace

std::unique_ptr<PageSource> OpenSvgSource(const QString& path) {
    return std::make_unique<SvgSource>(path);
}
