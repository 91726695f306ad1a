#pragma once

class QWidget;

// Roles that the widgets' kinds do not tell: the window is a window, the panels groupings, the
// picture a graphic described by its name and regions, and the palette a grouping of one button
// per swatch, named by its colour, and the current-colour disc. Must come before the window
// first shows, as a screen reader's first look at it is kept.
void InstallPinsolaAccessibility();
// Names for screen readers where a control's own text gives none; nothing on screen changes.
void NamePinsolaControls(QWidget* mainForm);

// Tell a listening screen reader that the picture's description, or the current colour, changed.
void TellDescriptionChanged(QWidget* picture);
void TellCurrentColorChanged(QWidget* palette);
