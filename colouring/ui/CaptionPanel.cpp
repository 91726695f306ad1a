#include "CaptionPanel.h"

#include <QPainter>

CaptionPanel::CaptionPanel(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption) {
    setAutoFillBackground(true);
}

void CaptionPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, caption_);
}
