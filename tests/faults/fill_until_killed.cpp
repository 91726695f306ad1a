// Runs the colouring program on one picture with saving as you go, fills its cells one after
// another in red and writes a line after each fill, once its save is done. A test kills it at
// random moments.

#include "CellPicture.h"
#include "support/PinsolaWindow.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString programDir = QString::fromLocal8Bit(argv[1]);
    const auto form = StartPinsola(programDir, {QString::fromLocal8Bit(argv[2])},
                                   CellPicture::Size + QSize(110, 0));
    if (!form)
        return 3;
    // The test's settings make red the only colour.
    if (form->CurrentColor() != 0x0000FF)
        return 4;
    for (int i = 0; i < CellPicture::Cells; ++i) {
        ClickPicture(*form, CellPicture::Cell(i));
        std::printf("filled %d\n", i + 1);
        std::fflush(stdout);
    }
    return 0;
}
