#include "ui/PalettePanel.h"

#include "colorparts/ToQColor.h"
#include "linefile/Settings.h"
#include "ui/TouchEvents.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>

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

PalettePanel::PalettePanel(const SettingsState& settings, std::function<TColor()> currentColor,
                           QWidget* parent)
    : QWidget(parent), settings_(settings), currentColor_(std::move(currentColor)) {
    setAttribute(Qt::WA_AcceptTouchEvents);
}

PaletteGeometry PalettePanel::Geometry() const {
    return {settings_.ColorCount(), width(), height(), settings_.StretchPalette,
            settings_.StretchCurrentColor};
}

void PalettePanel::DrawCurrentColor() {
    update(OutlineRect(Geometry().Disc(swatchHeight_)).adjusted(-2, -2, 2, 2));
}

int PalettePanel::ShownCount() const {
    const PaletteGeometry geometry = Geometry();
    const std::int32_t swatchHeight = geometry.SwatchHeight();
    if (swatchHeight <= 0)
        return 0;
    int shown = 0;
    while (shown < geometry.RowCount() * 2 && geometry.Swatch(shown, swatchHeight).Top < height())
        ++shown;
    return shown;
}

TColor PalettePanel::Entry(int index) const {
    return settings_.Palette[std::size_t(index)];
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
    painter.setBrush(ToQColor(currentColor_()));
    painter.drawEllipse(OutlineRect(geometry.Disc(swatchHeight_)));
}

void PalettePanel::mousePressEvent(QMouseEvent* event) {
    // The panel takes touches itself: a mouse event made of one would pick twice.
    if (FromTouch(event))
        return;
    const QPoint p = event->position().toPoint();
    if (const auto entry = Geometry().EntryAt(p.x(), p.y(), swatchHeight_))
        emit EntryClicked(*entry);
}

bool PalettePanel::event(QEvent* event) {
    if (!IsTouchEvent(event))
        return QWidget::event(event);
    Touch(static_cast<QTouchEvent*>(event));
    event->accept();
    return true;
}

// A tap picks the swatch under it, as a click does; more fingers, or one that slides, pick
// nothing.
void PalettePanel::Touch(QTouchEvent* event) {
    if (!touch_.Follow(event) || event->type() != QEvent::TouchEnd ||
        TouchEnded(touch_.Track()) != TouchOutcome::Tap)
        return;
    const QPoint p = event->points().front().pressPosition().toPoint();
    if (const auto entry = Geometry().EntryAt(p.x(), p.y(), swatchHeight_))
        emit EntryClicked(*entry);
}
