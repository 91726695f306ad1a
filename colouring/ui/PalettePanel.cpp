/*
 * Draws the palette and turns mouse presses and one-finger taps into EntryClicked. The layout is
 * worked out anew from the settings and the widget's size on each call to Geometry, so no copy of
 * it can go stale. The exception is swatchHeight_: paintEvent stores it, and the hit tests and
 * DrawCurrentColor reuse it, so they agree with what was last painted.
 */
#include "ui/PalettePanel.h"

#include "linefile/Settings.h"
#include "palette/PaintPalette.h"
#include "ui/TouchEvents.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>

#include <algorithm>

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
    return ShownSwatchCount(Geometry());
}

TColor PalettePanel::Entry(int index) const {
    // The index is not checked: it must be a row of the palette, not the disc's number, which
    // follows the swatches.
    return settings_.Palette[std::size_t(index)];
}

void PalettePanel::paintEvent(QPaintEvent*) {
    const PaletteGeometry geometry = Geometry();
    swatchHeight_ = geometry.SwatchHeight();
    QPainter painter(this);
    PaintPalettePanel(painter, geometry, settings_.Palette, settings_.SwatchFrameWidth,
                      currentColor_());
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
    // Accepted even when nothing is picked, as Qt sends the later updates and the end only to a
    // widget that took the TouchBegin.
    Touch(static_cast<QTouchEvent*>(event));
    event->accept();
    return true;
}

// A tap picks the swatch under it, as a click does; more fingers, or one that slides, pick
// nothing.
void PalettePanel::Touch(QTouchEvent* event) {
    // Follow must come first in the condition: it has to see the begin and the updates too, which
    // the test for TouchEnd then turns away.
    if (!touch_.Follow(event) || event->type() != QEvent::TouchEnd ||
        TouchEnded(touch_.Track()) != TouchOutcome::Tap)
        return;
    // The swatch where the finger went down counts, not the one where it lifted.
    const QPoint p = event->points().front().pressPosition().toPoint();
    if (const auto entry = Geometry().EntryAt(p.x(), p.y(), swatchHeight_))
        emit EntryClicked(*entry);
}
