#pragma once

#include <QPointer>
#include <QString>

#include <utility>
#include <vector>

class QWidget;

// The roles that the widgets' kinds do not tell, chosen by each control's class: the window is a
// window, the panels groupings, the picture a graphic described by its name and regions, the
// palette a grouping of one button per swatch, named by its colour, and the current-colour disc,
// and the scanning frame an indicator. Must come before the window first shows, as a screen
// reader's first look at it is kept.
void InstallPinsolaAccessibility();

// Names for screen readers where a control's own text gives none, each added where its control
// is made. They are set together once the window is on its way, as a name set wakes the
// accessibility bridge, as a shown control does. Nothing on screen changes.
class ScreenReaderNames {
public:
    void Add(QWidget* control, const QString& name);
    void Give();

private:
    std::vector<std::pair<QPointer<QWidget>, QString>> names_;
};

// Tell a listening screen reader that the picture's description, or the current colour, changed.
void TellDescriptionChanged(QWidget* picture);
void TellCurrentColorChanged(QWidget* palette);
