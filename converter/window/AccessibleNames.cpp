/*
 * Gives the main window's and the about box's controls names and roles for screen readers. The
 * naming functions look controls up by object name, so they must run after the controls are made
 * and named. Roles take another path: InstallAccessibleRoles registers ChromikRoles, which Qt
 * calls when it needs an object's accessible interface.
 */
#include "window/AccessibleNames.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

namespace {

// Returning null leaves the object to Qt's other factories. The widget test comes first because
// the static_cast below relies on it.
QAccessibleInterface* ChromikRoles(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("TForm1"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className != QLatin1String("QFrame"))
        return nullptr;
    const QString name = object->objectName();
    if (name == QLatin1String("Panel1"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (name == QLatin1String("Bevel1") || name == QLatin1String("Bevel2") ||
        name == QLatin1String("AboutPanel"))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    return nullptr;
}

// Searches all descendants of the window and gives null when none has both the name and the type.
template <class W = QWidget> W* Named(QWidget* window, const char* name) {
    return window->findChild<W*>(QLatin1String(name));
}

void SetName(QWidget* window, const char* control, const QString& name) {
    if (QWidget* widget = Named(window, control))
        widget->setAccessibleName(name);
}

} // namespace

void NameControlsForScreenReaders(QWidget* form1) {
    const std::pair<const char*, const char*> buddies[] = {{"Label1", "Edit1"}, {"Label5", "Edit2"},
                                                           {"Label6", "Edit3"}, {"Label2", "RE"},
                                                           {"Label3", "GE"},    {"Label4", "BE"}};
    // All six labels must exist by now, as the result of the lookup is used at once.
    for (const auto& [label, edit] : buddies)
        Named<QLabel>(form1, label)->setBuddy(Named(form1, edit));

    //: The red slider's name for screen readers, as its label.
    SetName(form1, "TrackBarR", QCoreApplication::translate("TForm1", "R"));
    // Names are translated once, during this call, so a later change of language would need the
    // call again.
    SetName(form1, "TrackBarG", QCoreApplication::translate("TForm1", "G"));
    SetName(form1, "TrackBarB", QCoreApplication::translate("TForm1", "B"));
    //: The tick button beside the RGB hex field, for screen readers.
    SetName(form1, "SpeedButton1", QCoreApplication::translate("TForm1", "Apply RGB - HEX"));
    SetName(form1, "SpeedButton2", QCoreApplication::translate("TForm1", "Apply BGR - HEX"));
    SetName(form1, "SpeedButton3", QCoreApplication::translate("TForm1", "Apply Index c."));
    // The hint is copied, so the tooltips must be set before this runs.
    for (const char* bevel : {"Bevel1", "Bevel2"})
        SetName(form1, bevel, Named(form1, bevel)->toolTip());
    //: The colour swatch, for screen readers.
    SetName(form1, "Panel1", QCoreApplication::translate("TForm1", "Colour"));
}

void NameAboutBoxForScreenReaders(QWidget* aboutBox) {
    SetName(aboutBox, "AboutPanel", QCoreApplication::translate("TAboutBox", "About Chromik"));
    SetName(aboutBox, "ProgramIcon", QCoreApplication::translate("TAboutBox", "Program icon"));
}

void InstallAccessibleRoles() {
    QAccessible::installFactory(ChromikRoles);
}
