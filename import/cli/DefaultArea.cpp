/*
 * Lays the drawing area out for the primary screen's size, or for a fixed size when no real screen
 * can be measured.
 */
#include "cli/DefaultArea.h"

#include "sources/DrawingAreaSize.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

const QSize NoDisplayScreen(1920, 1080);

} // namespace

QSize DefaultDrawingArea() {
    const QString platform = QGuiApplication::platformName();
    // These two platforms report a made-up screen, whose size says nothing about the user's.
    const bool noDisplay = platform == QLatin1String("offscreen") ||
                           platform == QLatin1String("minimal") ||
                           !QGuiApplication::primaryScreen();
    return DrawingAreaFor(noDisplay ? NoDisplayScreen : QGuiApplication::primaryScreen()->size());
}
