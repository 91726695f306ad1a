#include "ErrorBox.h"
#include "TForm1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    try {
        TForm1 form;
        form.show();
        return app.exec();
    } catch (const std::exception& error) {
        ShowErrorBox(nullptr, QString::fromUtf8(error.what()));
        return 1;
    }
}
