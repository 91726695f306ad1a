// Every text of Chromik's window, context menu, About box and contrast dialog goes through the
// translation functions.

#include "PseudoLanguage.h"
#include "window/ContrastDialog.h"
#include "window/TAboutBox.h"
#include "window/TForm1.h"

#include <QTest>

class TestPseudoChromik : public QObject {
    Q_OBJECT
private slots:
    void windows() {
        const PseudoLanguage language("chromik");
        QVERIFY(language.Loaded());
        const std::unique_ptr<TForm1> form = TForm1::ShowNew();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QStringList unmarked = UnmarkedTexts(*form);
        TAboutBox about;
        unmarked << UnmarkedTexts(about);
        ContrastDialog contrast(form.get(), [](TColor) {});
        unmarked << UnmarkedTexts(contrast);
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join('\n')));
    }
};

QTEST_MAIN(TestPseudoChromik)
#include "test_pseudo_chromik.moc"
