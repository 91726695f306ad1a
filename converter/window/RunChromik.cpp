#include "RunChromik.h"

#include "TForm1.h"

#include <QApplication>

int RunChromik(int, char* argv[]) {
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    TForm1 form;
    form.show();
    return app.exec();
}
