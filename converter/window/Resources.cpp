#include "window/Resources.h"

// The pictures are XPM, which is C: compiled in and decoded by Qt's built-in reader without
// QImageReader, which would scan every image plugin before the window first shows.
#include "chromik.xpm"
#include "tick.xpm"

QIcon ProgramIcon() {
    return QIcon(QPixmap(chromik));
}

QPixmap TickImage() {
    return QPixmap(tick);
}
