/*
 * Chooses a picker from the session's environment and Qt's platform name, and keeps the reason why
 * picking is unavailable.
 */
#include "window/ScreenPicker.h"

#include "window/PortalScreenPicker.h"
#include "window/X11ScreenPicker.h"

#include <QGuiApplication>
#include <QWidget>

namespace {

class NoScreenPicker : public ScreenPicker {
public:
    NoScreenPicker(QObject* parent, const QString& reason) : ScreenPicker(parent) {
        SetUnavailable(reason);
    }
    void Start() override { emit Failed(Unavailable()); }
};

} // namespace

void ScreenPicker::SetUnavailable(const QString& reason) {
    if (unavailable_ == reason)
        return;
    // Stored before the signal, so that a slot reading Unavailable() sees the new reason.
    unavailable_ = reason;
    emit AvailabilityChanged();
}

ScreenPicker* MakeScreenPicker(QWidget* window) {
    const QString platform = QGuiApplication::platformName();
    // The variable counts even when the platform is "xcb", so this test must come before the X11
    // one.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || platform == QLatin1String("wayland"))
        return new PortalScreenPicker(window);
    if (platform == QLatin1String("xcb"))
        return new X11ScreenPicker(window);
    return new NoScreenPicker(window, ScreenPicker::tr("Picking from the screen needs an X11 or a "
                                                       "Wayland desktop; this one is \"%1\".")
                                          .arg(platform));
}
