#include "ui/PalettePanel.h"

#include "drawing/ToQColor.h"
#include "linefile/Settings.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int DiscPenWidth = 3;
// Wider outlines than the panel itself only cost drawing time.
constexpr int MaxSwatchPenWidth = 110;

// The outline lies on the rectangle's outermost pixels; right and bottom are exclusive.
QRect OutlineRect(const TRect& r) {
    return QRect(r.Left, r.Top, r.Right - r.Left - 1, r.Bottom - r.Top - 1);
}

} // namespace

PalettePanel::PalettePanel(const SettingsState& settings, std::function<TColor()> currentColour,
                           QWidget* parent)
    : QWidget(parent), settings_(settings), currentColour_(std::move(currentColour)) {}

PaletteGeometry PalettePanel::Geometry() const {
    return {settings_.ColorCount(), width(), height(), settings_.StretchPalette,
            settings_.StretchCurrentColor};
}

void PalettePanel::DrawCurrentColor() {
    update(OutlineRect(Geometry().Disc(swatchHeight_)).adjusted(-2, -2, 2, 2));
}

void PalettePanel::paintEvent(QPaintEvent*) {
    const PaletteGeometry geometry = Geometry();
    swatchHeight_ = geometry.SwatchHeight();
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, std::min(settings_.SwatchFrameWidth, MaxSwatchPenWidth),
                        Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const int shown = geometry.RowCount() * 2;
    if (swatchHeight_ > 0) {
        for (int i = 0; i < shown; ++i) {
            const TRect swatch = geometry.Swatch(i, swatchHeight_);
            if (swatch.Top >= height())
                break; // rows below the panel stay cut off
            painter.setBrush(ToQColor(settings_.Palette[i]));
            painter.drawRect(OutlineRect(swatch));
        }
    }
    painter.setPen(QPen(Qt::black, DiscPenWidth));
    painter.setBrush(ToQColor(currentColour_()));
    painter.drawEllipse(OutlineRect(geometry.Disc(swatchHeight_)));
}

void PalettePanel::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (const auto entry = Geometry().EntryAt(p.x(), p.y(), swatchHeight_))
        emit EntryClicked(*entry);
}
