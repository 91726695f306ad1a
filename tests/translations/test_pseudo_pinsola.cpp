// Every text of Pinsola's window goes through the translation functions.

#include "PseudoLanguage.h"
#include "support/PinsolaWindow.h"
#include "support/ProgramFolder.h"
#include "support/TestPictures.h"

#include <QAccessible>
#include <QTest>

class TestPseudoPinsola : public QObject {
    Q_OBJECT
private slots:
    void dataIsNotText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("data");
        QTest::newRow("number") << "640x480" << true;
        QTest::newRow("colour value") << "#FF8000" << true;
        QTest::newRow("address") << "chromik@example.org" << true;
        QTest::newRow("word") << "Swap" << false;
        QTest::newRow("Czech word") << "Zpět" << false;
        QTest::newRow("words after a value") << "#FF8000 is too dark" << false;
    }
    void dataIsNotText() {
        QFETCH(QString, text);
        QFETCH(bool, data);
        QCOMPARE(IsData(text), data);
    }

    // The picture's description, made in the core, is checked as well.
    void window() {
        const PseudoLanguage language("pinsola");
        QVERIFY(language.Loaded());
        ProgramFolder folder;
        WriteBmp(folder.Templates() + "mřížka.bmp", GridPicture({6, 4, 40, 4}));
        const std::unique_ptr<TMainForm> form = StartPinsola(folder.Path());
        QVERIFY(form);
        const QStringList unmarked = UnmarkedTexts(*form);
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join('\n')));
        QAccessibleInterface* picture =
            QAccessible::queryAccessibleInterface(Child(*form, "Image1"));
        QVERIFY(picture);
        // The name and count, and the count itself, each a text of its own.
        const QString description = picture->text(QAccessible::Description);
        QVERIFY2(description.count(PseudoMark) == 2, qPrintable(description));
    }
};

QTEST_MAIN(TestPseudoPinsola)
#include "test_pseudo_pinsola.moc"
