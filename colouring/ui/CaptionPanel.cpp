#include "ui/CaptionPanel.h"

#include <QPaintEvent>
#include <QPainter>

CaptionPanel::CaptionPanel(const QString& caption, QWidget* parent)
    : ControlGroup(parent), caption_(caption) {
    // It paints its own background, so the window need not paint beneath it: at full screen
    // that fill, under a picture that covers it anyway, delayed every new picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CaptionPanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, caption_);
}
