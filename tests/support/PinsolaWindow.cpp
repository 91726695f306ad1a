/*
 * Starts the form in this process and drives it with simulated mouse clicks. StartActive chains
 * the steps: write the settings, show the window, make it active. The click helpers work out
 * positions from the current layout, so the window must be laid out before they are called.
 */
#include "support/PinsolaWindow.h"

#include "ui/ImageView.h"
#include "ui/PalettePanel.h"

#include <QFile>
#include <QTest>

std::unique_ptr<TMainForm> StartPinsola(const QString& programDir, const QStringList& arguments,
                                        QSize screen) {
    auto form =
        std::make_unique<TMainForm>(StartupParams{StartupPaths(programDir, {}), arguments, screen});
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

bool Activate(TMainForm& form) {
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

void WriteSettingsFile(const QString& programDir, const QByteArray& text) {
    // programDir must end with a slash, as the name is appended directly.
    QFile file(programDir + QStringLiteral("nastaveni.ini"));
    QVERIFY2(file.open(QIODevice::WriteOnly) && file.write(text) == text.size(),
             qPrintable(file.fileName()));
}

std::unique_ptr<TMainForm> StartActive(const QString& programDir, const QByteArray& settings,
                                       const QStringList& arguments) {
    // Written before the form is built, so the file is already there when the program starts.
    WriteSettingsFile(programDir, settings);
    auto form = StartPinsola(programDir, arguments);
    // A window that shows but does not become active also gives null, and is destroyed here.
    return form && Activate(*form) ? std::move(form) : nullptr;
}

void ClickPicture(TMainForm& form, QPoint at) {
    QTest::mouseClick(Child(form, "Image1"), Qt::LeftButton, {}, at);
}

QPoint CellCentre(const TMainForm& form, const GridShape& grid, int column, int row) {
    const TRect& r = form.Area().PictureRect();
    // Built again only for its size, which gives the scale.
    const QImage picture = GridPicture(grid);
    // In picture pixels: with lines of 1 and cells of 10, column 2 has its centre at 1 + 2 * 11 +
    // 5 = 28.
    const double x = grid.Line + column * (grid.Cell + grid.Line) + grid.Cell / 2.0;
    const double y = grid.Line + row * (grid.Cell + grid.Line) + grid.Cell / 2.0;
    // If that picture is 100 wide and shown 200 wide from Left 20, x becomes 20 + 28 * 2 = 76.
    return QPoint(int(r.Left + x * (r.Right - r.Left) / picture.width()),
                  int(r.Top + y * (r.Bottom - r.Top) / picture.height()));
}

ImageView* View(const TMainForm& form) {
    return Child<ImageView>(form, "Image1");
}

void PickColor(TMainForm& form, int entry) {
    auto* palette = Child<PalettePanel>(form, "PaintBox1");
    const PaletteGeometry geometry = palette->Geometry();
    const TRect swatch = geometry.Swatch(entry, geometry.SwatchHeight());
    QTest::mouseClick(palette, Qt::LeftButton, {},
                      QPoint((swatch.Left + swatch.Right) / 2, (swatch.Top + swatch.Bottom) / 2));
}
