// The outcome window of --gui: it converts, then says how many templates were added and which
// inputs failed and why; a usage error is shown in the standard error box.
#include "ImportInputs.h"
#include "ImportRun.h"
#include "PhotographedPage.h"
#include "cli/RunImport.h"
#include "gui/ImportWindow.h"
#include "support/ErrorBoxCatcher.h"
#include "translations/ProgramTranslations.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestImportWindow : public QObject {
    Q_OBJECT
private slots:
    // The expected sentences choose between "picture was" and "pictures were" by number, so the
    // plural forms have to be installed before a test asks for any text.
    void initTestCase() { InstallSourcePlurals(QStringLiteral("pinsola-import")); }

    void showsTheOutcome() {
        QTemporaryDir dir;
        WriteSvg(dir.filePath("drawing.svg"));
        WriteTwoPagePdf(dir.filePath("book.pdf"));
        ImportSettings settings;
        settings.Inputs = QStringList{dir.filePath("drawing.svg"), dir.filePath("book.pdf"),
                                      dir.filePath("missing.png")};
        settings.Folder = dir.filePath("out");
        settings.Picture.Area = QSize(320, 240);
        settings.SvgRenderProgram = BuiltSvgRenderProgram();
        ImportWindow window(settings);
        // The spy is connected before the window is shown. Its wait() runs the event loop and
        // counts only a signal sent while it runs, so ImportFinished has to come after show() has
        // returned.
        QSignalSpy finished(&window, &ImportWindow::ImportFinished);
        window.show();
        QVERIFY(finished.wait(60000));
        QVERIFY(window.AnyFailed());
        const QString text = window.Text();
        // drawing.svg gives one picture and book.pdf one for each of its two pages, so 1 + 2 = 3.
        // missing.png was not written, so it counts only as a failure.
        QVERIFY2(text.startsWith("3 pictures were added to Pinsola."), qPrintable(text));
        QVERIFY2(text.contains(dir.filePath("missing.png") + ": no such file"), qPrintable(text));
    }

    // A page photographed on the table: the window shows its straightened template and says so.
    void showsTheStraightenedPage() {
        QTemporaryDir dir;
        TablePhoto how;
        how.Frame = QSize(750, 1000);
        WriteTablePhoto(dir.filePath("photo.jpg"), how);
        WriteSvg(dir.filePath("drawing.svg"));
        ImportSettings settings;
        // The plain drawing comes after the photo, so the photo's page has to stay on show once a
        // later input has been converted.
        settings.Inputs = QStringList{dir.filePath("photo.jpg"), dir.filePath("drawing.svg")};
        settings.Folder = dir.filePath("out");
        settings.Picture.Area = QSize(640, 480);
        ImportWindow window(settings);
        QSignalSpy finished(&window, &ImportWindow::ImportFinished);
        window.show();
        QVERIFY(finished.wait(60000));
        QVERIFY2(window.Text().contains(dir.filePath("photo.jpg") +
                                        ": the sheet was found in the photo and straightened"),
                 qPrintable(window.Text()));
        // The page shown must be the very picture written for photo.jpg. Both sides go to RGB32
        // because images of different formats do not compare equal.
        QCOMPARE(window.StraightenedPage().convertToFormat(QImage::Format_RGB32),
                 QImage(dir.filePath("out/photo.bmp")).convertToFormat(QImage::Format_RGB32));
        const auto* page = window.findChild<QLabel*>("straightenedPage");
        QVERIFY(page && page->isVisible() && !page->pixmap().isNull());
    }

    void aUsageErrorIsShownInTheWindow() {
        ErrorBoxCatcher boxes;
        // The catcher has to exist before this call, which is expected to return 2 after exactly
        // one error box.
        QCOMPARE(RunImport({"pinsola-import", "--gui", "--colour", "red", "cat.png"}, true), 2);
        QCOMPARE(boxes.Texts.size(), 1);
        QVERIFY2(boxes.Texts[0].contains("Unknown option 'colour'"), qPrintable(boxes.Texts[0]));
        QVERIFY(boxes.Texts[0].contains("pinsola-import --help"));
    }

    void outcomeText_data() {
        QTest::addColumn<int>("added");
        QTest::addColumn<QStringList>("failures");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << 1 << QStringList{}
                             << "1 picture was added to Pinsola.\nThey are in /t";
        QTest::newRow("none, one failure")
            << 0 << QStringList{"a.pdf: is encrypted"}
            << "0 pictures were added to Pinsola.\n\nCould not be added:\na.pdf: is encrypted";
    }
    void outcomeText() {
        QFETCH(int, added);
        QFETCH(QStringList, failures);
        QFETCH(QString, text);
        // "/t" is only text here. With one picture added the folder is named; with none the folder
        // line is left out and the failures follow after a blank line.
        QCOMPARE(OutcomeText({added, "/t", failures, {}}), text);
    }
};

QTEST_MAIN(TestImportWindow)
#include "test_import_window.moc"
