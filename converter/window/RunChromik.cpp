/*
 * Sets up the application, then its translations, then the window, whose texts are translated as
 * they are made; the window is destroyed before the application.
 */
#include "window/RunChromik.h"

#include "translations/ProgramTranslations.h"
#include "window/TForm1.h"

#include <QApplication>

int RunChromik(int, char* argv[]) {
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    // The error box takes its title from it.
    QApplication::setApplicationName(QStringLiteral("Chromik"));
    InstallProgramTranslations(QStringLiteral("chromik"));
    const std::unique_ptr<TForm1> form = TForm1::ShowNew();
    return app.exec();
}
