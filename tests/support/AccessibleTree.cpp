/*
 * Walks the accessibility tree depth-first from the window into one AccessibleWalk, then collects
 * the visible widgets by a separate route, the widget tree. Both name lists end up sorted, so a
 * caller can compare them directly to see whether the walk met exactly what is shown.
 */
#include "support/AccessibleTree.h"

#include <QWidget>

namespace {

void Walk(QAccessibleInterface* control, const ExpectedControls& expected, AccessibleWalk& walk) {
    // An invisible control ends its whole branch.
    if (!control || control->state().invisible)
        return;
    const QString spoken = control->text(QAccessible::Name);
    // An interface without a QObject is an item inside a control; it is a leaf here, and its
    // children are not walked.
    if (!control->object()) {
        if (spoken.isEmpty())
            walk.Problems << QStringLiteral("a part without a name");
        walk.Parts << spoken;
        return;
    }
    const QString name = control->object()->objectName();
    walk.MetControls << name;
    const auto wanted = expected.find(name);
    if (wanted == expected.end())
        walk.Problems << name + QStringLiteral(": not expected");
    else if (control->role() != wanted->second.Role)
        walk.Problems << name + QStringLiteral(": role %1").arg(int(control->role()));
    else if (spoken.isEmpty() || (!wanted->second.Name.isEmpty() && spoken != wanted->second.Name))
        walk.Problems << name + QStringLiteral(": named \"") + spoken + QLatin1Char('"');
    for (int i = 0; i < control->childCount(); ++i)
        Walk(control->child(i), expected, walk);
}

} // namespace

AccessibleWalk WalkAccessibleTree(QWidget* window, const ExpectedControls& expected) {
    AccessibleWalk walk;
    Walk(QAccessible::queryAccessibleInterface(window), expected, walk);
    // findChildren leaves out the window itself.
    walk.ShownControls << window->objectName();
    for (const QWidget* child : window->findChildren<QWidget*>())
        if (child->isVisible())
            walk.ShownControls << child->objectName();
    walk.MetControls.sort();
    walk.ShownControls.sort();
    return walk;
}
