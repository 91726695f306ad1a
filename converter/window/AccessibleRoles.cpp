#include "window/AccessibleRoles.h"

#include "window/TForm1.h"

#include <QAccessibleWidget>

namespace {

// Chosen by the control's class, so that the compiler sees each link.
QAccessibleInterface* ChromikRoles(const QString&, QObject* object) {
    if (auto* form = qobject_cast<TForm1*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* frame = qobject_cast<AccessibleFrame*>(object))
        return new QAccessibleWidget(frame, frame->Role());
    return nullptr;
}

} // namespace

void InstallAccessibleRoles() {
    QAccessible::installFactory(ChromikRoles);
}
