#include "ui/MemoryGiveBack.h"

#include "drawing/FreedMemory.h"

#include <QCoreApplication>
#include <QEvent>

void MemoryGiveBack::AfterDrawing() {
    if (pending_)
        return;
    pending_ = true;
    // A widget's repaint is posted at low priority too, and posted events of one priority come
    // in order.
    QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
}

void MemoryGiveBack::customEvent(QEvent* /*event*/) {
    pending_ = false;
    GiveBackFreedMemory();
}
