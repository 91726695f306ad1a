#include "output/PrintPicture.h"

#include "output/PagePlacement.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>

bool PrintPicture(QPagedPaintDevice& device, const QImage& picture) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Picture pixels stay sharp squares: an outline drawing must not be blurred by enlarging.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRectF page(0, 0, device.width(), device.height());
    painter.drawImage(FitOnPage(picture.size(), page), picture);
    return painter.end();
}
