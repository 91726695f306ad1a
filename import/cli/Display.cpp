/*
 * Steers Qt's choice of platform through QT_QPA_PLATFORM, which Qt reads as the application is
 * made; DisplayOpened then checks which platform won.
 */
#include "cli/Display.h"

#include <QGuiApplication>
#include <QLoggingCategory>

namespace {

const QByteArray OffScreen = QByteArrayLiteral("offscreen");

} // namespace

void DrawOffScreenWithoutDisplay() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", OffScreen);
}

bool FallBackOffScreen() {
    QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    // Read before offscreen is appended below, or it would be true each time. With the variable
    // unset in a Wayland session, the list becomes wayland;xcb;offscreen.
    const bool asked = platforms.split(';').contains(OffScreen);
    if (platforms.isEmpty())
        platforms = qgetenv("XDG_SESSION_TYPE") == "wayland" ? QByteArrayLiteral("wayland;xcb")
                                                             : QByteArrayLiteral("xcb;wayland");
    qputenv("QT_QPA_PLATFORM", platforms + ';' + OffScreen);
    // The platforms that fail say so at length; the tool says it in one line instead.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.*=false"));
    return asked;
}

bool DisplayOpened(bool offScreenAsked) {
    // Lifts the silence set by FallBackOffScreen, so that later platform warnings show again.
    QLoggingCategory::setFilterRules(QString());
    return offScreenAsked || QGuiApplication::platformName() != QLatin1String(OffScreen);
}
