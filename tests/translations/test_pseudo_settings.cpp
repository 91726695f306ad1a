// Every text of pinsola-settings' window goes through the translation functions.

#include "PseudoLanguage.h"
#include "document/SettingsSession.h"
#include "window/SettingsWindow.h"

#include <QTemporaryDir>
#include <QTest>

// Builds the settings window under the pseudo-language and expects no unmarked text in it.
class TestPseudoSettings : public QObject {
    Q_OBJECT
private slots:
    void window() {
        // Declared before the window, so the catalogue is installed when the window is built and
        // removed only after it is destroyed.
        const PseudoLanguage language("pinsola-settings");
        QVERIFY(language.Loaded());
        QTemporaryDir dir;
        SettingsWindow window(
            std::make_unique<SettingsSession>(SettingsTarget{dir.filePath("nastaveni.ini"), {}}),
            QSize(1920, 1080));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList unmarked = UnmarkedTexts(window);
        // The failure message lists every unmarked text, one to a line.
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join('\n')));
    }
};

QTEST_MAIN(TestPseudoSettings)
#include "test_pseudo_settings.moc"
