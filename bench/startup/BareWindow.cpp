// bare-window: the yardstick of the start-up benchmark, an empty Qt window shown as the
// programs show theirs (full screen with --full-screen).
#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[]) {
    const bool fullScreen = argc > 1 && std::strcmp(argv[1], "--full-screen") == 0;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QWidget window;
    if (fullScreen) {
        // Without a window manager the full-screen state alone leaves the window at its first
        // size; the programs set their own geometry the same way.
        window.setGeometry(QGuiApplication::primaryScreen()->geometry());
        window.showFullScreen();
    } else
        window.show();
    return app.exec();
}
