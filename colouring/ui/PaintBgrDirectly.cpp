#include "ui/PaintBgrDirectly.h"

#include "drawing/BgrToXrgb.h"

#include <QPaintEngine>

#include <cmath>
#include <optional>

namespace {

// The raster engine's own image and the whole-pixel shift into it, when nothing between the
// painter and that image (scaling, clipping, opacity, blending) changes the copied pixels.
struct Target {
    QImage* Image;
    QPoint Offset;
};

bool ThirtyTwoBit(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

// A shift an int holds, by whole pixels.
bool WholePixels(qreal shift) {
    return shift == std::trunc(shift) && std::abs(shift) <= 1 << 24;
}

std::optional<Target> PlainTarget(const QPainter& painter) {
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return std::nullopt;
    auto* image = static_cast<QImage*>(engine->paintDevice());
    if (!ThirtyTwoBit(image->format()) || image->devicePixelRatio() != 1)
        return std::nullopt;
    if (painter.hasClipping() || painter.opacity() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    // A widget's painter is shifted by the widget's place in its window.
    const QTransform& shift = painter.deviceTransform();
    if (shift.type() > QTransform::TxTranslate || !WholePixels(shift.dx()) ||
        !WholePixels(shift.dy()))
        return std::nullopt;
    return Target{image, QPoint(int(shift.dx()), int(shift.dy()))};
}

} // namespace

bool PaintBgrDirectly(QPainter& painter, const QImage& bgr, const QRegion& region) {
    if (bgr.format() != QImage::Format_BGR888)
        return false;
    const std::optional<Target> target = PlainTarget(painter);
    if (!target)
        return false;
    QRegion device = region.translated(target->Offset) & bgr.rect().translated(target->Offset) &
                     target->Image->rect();
    // The system clip leaves out the widgets that lie over this one.
    const QRegion systemClip = painter.paintEngine()->systemClip();
    if (!systemClip.isEmpty())
        device &= systemClip;
    for (const QRect& rect : device) {
        const QPoint from = rect.topLeft() - target->Offset;
        for (int y = 0; y < rect.height(); ++y) {
            const uchar* row = bgr.constScanLine(from.y() + y) + qsizetype(from.x()) * 3;
            // The memory the engine paints on, without the copy a shared image would make.
            auto* to = reinterpret_cast<quint32*>(
                const_cast<uchar*>(target->Image->constScanLine(rect.top() + y)));
            BgrToXrgb(row, to + rect.left(), rect.width());
        }
    }
    return true;
}
