#include "Resources.h"

QIcon ProgramIcon() {
    return QIcon(QStringLiteral(":/chromik/chromik.xpm"));
}

QPixmap TickImage() {
    return QPixmap(QStringLiteral(":/chromik/tick.xpm"));
}
