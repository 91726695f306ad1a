// Chromik speaks the language the environment asks for, in its designed window, in its
// accessibility tree and in Qt's own buttons (see test_language_switch.cpp).

#include "LanguageSwitch.h"
#include "window/TForm1.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

class TestLanguageSwitchChromik : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>()); }

    void window() {
        SpeakAsStarted(QStringLiteral("chromik"));
        const std::unique_ptr<TForm1> form = TForm1::ShowNew();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->findChild<QAbstractButton*>(QStringLiteral("Button1"))->text(),
                 Expected("Color dialog >>>", "Farbdialog >>>"));
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("Label6"))->text(),
                 Expected("Index c.", "Index F."));
        ExpectSpoken(*form, "Colour", "Farbe");
        ExpectSpoken(*form, "Apply BGR - HEX", "BGR - HEX übernehmen");
    }

    // Qt's own buttons, from Qt's catalogue for the language.
    void qtsOwnTexts() {
        SpeakAsStarted(QStringLiteral("chromik"));
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), Expected("Cancel", "Abbrechen"));
    }
};

QTEST_MAIN(TestLanguageSwitchChromik)
#include "test_language_switch_chromik.moc"
