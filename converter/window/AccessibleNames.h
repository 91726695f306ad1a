#pragma once

class QWidget;

// Names for screen readers where a control's own text gives none; nothing on screen changes.
// Each edit field has its label as buddy, which names it; the sliders are R, G and B; the apply
// buttons are named by what they apply, the bevels by their hints. The swatch's description is
// its colour's value, kept by the window as the colour changes.
void NameControlsForScreenReaders(QWidget* form1);

// Roles that the widgets' kinds do not tell: the window is a window, the swatch a graphic, the
// bevels and the about box's panel groupings. Must come before the window first shows, as a
// screen reader's first look at it is kept.
void InstallAccessibleRoles();
void NameAboutBoxForScreenReaders(QWidget* aboutBox);
