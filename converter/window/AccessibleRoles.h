#pragma once

#include <QAccessible>
#include <QFrame>

// A frame whose role for screen readers is given where it is made: the swatch is a graphic, the
// bevels and the about box's panel groupings.
class AccessibleFrame : public QFrame {
    Q_OBJECT
public:
    AccessibleFrame(QAccessible::Role role, QWidget* parent) : QFrame(parent), role_(role) {}
    QAccessible::Role Role() const { return role_; }

private:
    QAccessible::Role role_;
};

// The roles that the widgets' kinds do not tell, chosen by each control's class: the window is a
// window, an AccessibleFrame has its own. Must come before the window first shows, as a screen
// reader's first look at it is kept.
void InstallAccessibleRoles();
