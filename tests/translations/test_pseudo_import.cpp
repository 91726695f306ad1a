// Every message of pinsola-import, on the terminal and in its window, goes through the
// translation functions.

#include "PseudoLanguage.h"
#include "cli/CommandLine.h"
#include "gui/ImportWindow.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestPseudoImport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(language_.Loaded()); }

    void window() {
        QTemporaryDir dir;
        ImportSettings settings;
        settings.Inputs = QStringList{dir.filePath("missing.png")};
        settings.Folder = dir.filePath("out");
        settings.Picture.Area = QSize(320, 240);
        ImportWindow window(settings);
        QSignalSpy finished(&window, &ImportWindow::ImportFinished);
        window.show();
        QVERIFY(finished.wait(60000));
        const QStringList unmarked = UnmarkedTexts(window);
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join('\n')));
        // The outcome's every line: the heading, and the failed input with its reason.
        for (const QString& line : window.Text().split('\n', Qt::SkipEmptyParts))
            QVERIFY2(line.contains(PseudoMark), qPrintable(line));
    }

    // Every option the tool adds says what it does in the catalogue's words; --version is Qt's.
    void help() {
        const CommandLine help = ParseCommandLine({"pinsola-import", "--help"});
        QVERIFY(help.Help.contains(PseudoMark));
        for (const QString& line : help.Help.split('\n'))
            if (line.startsWith("  -") && !line.contains("--version"))
                QVERIFY2(line.contains(PseudoMark), qPrintable(line));
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("size") << QStringList{"--size", "1x1", "a.png"};
        QTest::newRow("number") << QStringList{"--threshold", "300", "a.png"};
        QTest::newRow("pages") << QStringList{"--pages", "x", "a.pdf"};
        QTest::newRow("no input") << QStringList{};
    }
    void usageErrors() {
        QFETCH(QStringList, arguments);
        const CommandLine bad = ParseCommandLine(QStringList{"pinsola-import"} + arguments);
        QCOMPARE(bad.Action, CommandLine::Action::BadUsage);
        QVERIFY2(bad.Problem.contains(PseudoMark), qPrintable(bad.Problem));
    }

private:
    PseudoLanguage language_{"pinsola-import"};
};

QTEST_MAIN(TestPseudoImport)
#include "test_pseudo_import.moc"
