#include "support/PinsolaWindow.h"

#include "ui/PalettePanel.h"

#include <QTest>

std::unique_ptr<TMainForm> StartPinsola(const QString& programDir, const QStringList& arguments,
                                        QSize screen) {
    auto form = std::make_unique<TMainForm>(StartupParams{programDir, arguments, screen});
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

bool Activate(TMainForm& form) {
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

void ClickPicture(TMainForm& form, QPoint at) {
    QTest::mouseClick(Child(form, "Image1"), Qt::LeftButton, {}, at);
}

void PickColour(TMainForm& form, int entry) {
    auto* palette = Child<PalettePanel>(form, "PaintBox1");
    const TRect swatch = palette->Geometry().Swatch(entry, palette->SwatchHeight());
    QTest::mouseClick(palette, Qt::LeftButton, {},
                      QPoint((swatch.Left + swatch.Right) / 2, (swatch.Top + swatch.Bottom) / 2));
}
