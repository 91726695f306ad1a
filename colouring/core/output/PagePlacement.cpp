#include "output/PagePlacement.h"

#include <algorithm>

std::optional<QImage> PictureCut(const QImage& area, const TRect& pictureRect) {
    const QRect wanted(QPoint(pictureRect.Left, pictureRect.Top),
                       QPoint(pictureRect.Right - 1, pictureRect.Bottom - 1));
    // A frame file from disk may name any rectangle, also one past the area or a reversed one.
    if (pictureRect.Left >= pictureRect.Right || pictureRect.Top >= pictureRect.Bottom)
        return std::nullopt;
    const QRect cut = wanted & area.rect();
    if (cut.isEmpty())
        return std::nullopt;
    return area.copy(cut);
}

QRectF FitOnPage(QSizeF picture, const QRectF& page) {
    if (picture.isEmpty() || page.isEmpty())
        return {};
    const qreal scale = std::min(page.width() / picture.width(), page.height() / picture.height());
    const QSizeF size = picture * scale;
    return QRectF(page.center() - QPointF(size.width(), size.height()) / 2, size);
}
