/*
 * Draws a frame of two rings as a widget of its own, which Frame() moves to the target's parent,
 * sizes around the target and brings to the front.
 */
#include "ui/ScanFrame.h"

#include <QPainter>

namespace {

// Each of the two rings, black outside and white inside, is this wide.
constexpr int RingWidth = 4;

} // namespace

ScanFrame::ScanFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ScanFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void ScanFrame::Frame(QWidget* parent, const QRect& target) {
    if (parentWidget() != parent)
        setParent(parent);
    // A 40 by 40 target at 100, 50 gets a 48 by 48 frame at 96, 46: the black ring lies around the
    // target, the white one over its outer 4 pixels.
    setGeometry(target.adjusted(-RingWidth, -RingWidth, RingWidth, RingWidth));
    raise();
    // Needed after a change of parent too, as setParent() hides the widget.
    show();
    update();
}

void ScanFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth);
    const QRect middle = inner.adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth);
    painter.setClipRegion(QRegion(outer) - QRegion(inner));
    painter.fillRect(outer, Qt::black);
    painter.setClipRegion(QRegion(inner) - QRegion(middle));
    painter.fillRect(inner, Qt::white);
}
