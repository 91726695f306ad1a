#include "support/PinsolaWindow.h"

#include "ui/PalettePanel.h"

#include <QFile>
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

void WriteSettingsFile(const QString& programDir, const QByteArray& text) {
    QFile file(programDir + QStringLiteral("nastaveni.ini"));
    QVERIFY2(file.open(QIODevice::WriteOnly) && file.write(text) == text.size(),
             qPrintable(file.fileName()));
}

std::unique_ptr<TMainForm> StartActive(const QString& programDir, const QByteArray& settings,
                                       const QStringList& arguments) {
    WriteSettingsFile(programDir, settings);
    auto form = StartPinsola(programDir, arguments);
    return form && Activate(*form) ? std::move(form) : nullptr;
}

void ClickPicture(TMainForm& form, QPoint at) {
    QTest::mouseClick(Child(form, "Image1"), Qt::LeftButton, {}, at);
}

void PickColor(TMainForm& form, int entry) {
    auto* palette = Child<PalettePanel>(form, "PaintBox1");
    const TRect swatch = palette->Geometry().Swatch(entry, palette->SwatchHeight());
    QTest::mouseClick(palette, Qt::LeftButton, {},
                      QPoint((swatch.Left + swatch.Right) / 2, (swatch.Top + swatch.Bottom) / 2));
}
