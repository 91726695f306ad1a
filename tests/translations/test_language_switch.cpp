// Pinsola, pinsola-settings and pinsola-import speak the language the environment asks for, in
// what a person sees and in what a screen reader reads from the accessibility tree: German when
// started with LANGUAGE=de, the source texts with LC_ALL=C whatever LANGUAGE says. CTest runs this
// once per environment and names the expected language in PINSOLA_EXPECTED ("de" or "C").

#include "LanguageSwitch.h"
#include "cli/CommandLine.h"
#include "document/SettingsSession.h"
#include "gui/ImportWindow.h"
#include "support/PinsolaWindow.h"
#include "support/ProgramFolder.h"
#include "support/TestPictures.h"
#include "window/SettingsWindow.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

class TestLanguageSwitch : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>()); }

    void pinsola() {
        SpeakAsStarted(QStringLiteral("pinsola"));
        ProgramFolder folder;
        WriteBmp(folder.Templates() + "mřížka.bmp", GridPicture({6, 4, 40, 4}));
        const std::unique_ptr<TMainForm> form = StartPinsola(folder.Path());
        QVERIFY(form);
        QVERIFY(Child<QLabel>(*form, "Label1")->text().endsWith(Expected(" pixelů", " Pixel")));
        ExpectSpoken(*form, "Další obrázek", "Nächstes Bild");
        ExpectSpoken(*form, "Barvy", "Farben");
    }

    void settings() {
        SpeakAsStarted(QStringLiteral("pinsola-settings"));
        QTemporaryDir dir;
        SettingsWindow window(
            std::make_unique<SettingsSession>(SettingsTarget{dir.filePath("nastaveni.ini"), {}}),
            QSize(1920, 1080));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ExpectSpoken(window, "Settings file", "Einstellungsdatei");
        ExpectSpoken(window, "Save", "Speichern");
    }

    void import() {
        SpeakAsStarted(QStringLiteral("pinsola-import"));
        QTemporaryDir dir;
        ImportSettings settings;
        settings.Inputs = QStringList{dir.filePath("missing.png")};
        settings.Folder = dir.filePath("out");
        settings.Picture.Area = QSize(320, 240);
        ImportWindow window(settings);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), Expected("Add to Pinsola", "Zu Pinsola hinzufügen"));
    }
};

QTEST_MAIN(TestLanguageSwitch)
#include "test_language_switch.moc"
