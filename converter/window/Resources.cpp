#include "Resources.h"

// The images live in a static library, so its resources are registered by hand.
static void InitChromikResources() {
    Q_INIT_RESOURCE(chromik);
}

namespace {

void EnsureResources() {
    static const bool registered = (InitChromikResources(), true);
    Q_UNUSED(registered);
}

} // namespace

QIcon ProgramIcon() {
    EnsureResources();
    return QIcon(QStringLiteral(":/chromik/chromik.xpm"));
}

QPixmap TickImage() {
    EnsureResources();
    return QPixmap(QStringLiteral(":/chromik/tick.xpm"));
}
