// Runs the colouring program on one picture with saving as you go, fills its cells one after
// another in red and writes a line after each fill, once its save is done. A test kills it at
// random moments.

#include "CellPicture.h"
#include "ui/MainForm.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString programDir = QString::fromLocal8Bit(argv[1]);
    TMainForm form(StartupParams{
        programDir, {QString::fromLocal8Bit(argv[2])}, CellPicture::Size + QSize(110, 0)});
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 3;
    // The test's settings make red the only colour.
    if (form.CurrentColor() != 0x0000FF)
        return 4;
    QWidget* image = form.findChild<QWidget*>("Image1");
    for (int i = 0; i < CellPicture::Cells; ++i) {
        QTest::mouseClick(image, Qt::LeftButton, {}, CellPicture::Cell(i));
        std::printf("filled %d\n", i + 1);
        std::fflush(stdout);
    }
    return 0;
}
