/*
 * Paints the panel at full screen height into an image when the settings change, and scales that
 * image at paint time. Resizing the widget therefore needs no new panel painting.
 */
#include "window/PalettePreview.h"

#include "layout/MainLayout.h"
#include "palette/PaintPalette.h"

#include <QPainter>

PalettePreview::PalettePreview(QSize screen, QWidget* parent)
    : QWidget(parent), panel_(PalettePanelWidth, screen.height(), QImage::Format_RGB32) {
    setMinimumWidth(60);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

// The palette must hold at least one colour, because its first one is read here.
void PalettePreview::Show(const SettingsState& settings) {
    // The panel runs the full height of Pinsola's window beside the picture.
    const PaletteGeometry geometry{settings.ColorCount(), panel_.width(), panel_.height(),
                                   settings.StretchPalette, settings.StretchCurrentColor};
    panel_.fill(QColor(RedOf(BackgroundColor), GreenOf(BackgroundColor), BlueOf(BackgroundColor)));
    QPainter painter(&panel_);
    // Pinsola starts with the first colour as its current colour.
    PaintPalettePanel(painter, geometry, settings.Palette, settings.SwatchFrameWidth,
                      settings.Palette.front());
    painter.end();
    update();
}

void PalettePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Fits the panel inside the widget, centred across and aligned to the top. A 110 × 1080 panel
    // in a 200 × 540 widget becomes 55 × 540 and starts at x = 72.
    const QSize shown = panel_.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - shown.width()) / 2, 0), shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, panel_);
}
