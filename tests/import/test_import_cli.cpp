// The pinsola-import executable as a user runs it: options, exit status, the default templates
// folder beside the executable, output lines and progress on a terminal.
#include "ImportInputs.h"
#include "ImportRun.h"
#include "PhotographedPage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

struct Result {
    // Stays -1 when the program did not start, ran out of time or was ended by a signal, so it
    // cannot be taken for one of the exit codes tested.
    int Status = -1;
    QString Out;
    QString Err;
};

// Starts the program, waits up to two minutes for its end and collects both output streams.
// Without a directory it runs in the test's own, and without an environment it inherits the
// test's.
Result Run(const QString& program, const QStringList& arguments, const QString& directory = {},
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(directory.isEmpty() ? QDir::currentPath() : directory);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return {};
    // After a crash exitCode means nothing, so it is read only when the process ended normally.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// A portable program folder holding a copy of the tool and its render child, so that its
// default folder is this folder's predlohy/.
struct ProgramCopy {
    // Removes the folder and all that was written in it when the copy goes out of scope, so a test
    // must check its files before then.
    QTemporaryDir Dir;
    QString Tool() const { return Dir.filePath("pinsola-import"); }
    QString Templates() const { return Dir.filePath("predlohy"); }
    ProgramCopy() {
        // QFile::copy carries the permissions over, so the copies can be executed.
        QFile::copy(QStringLiteral(IMPORT_TOOL), Tool());
        QFile::copy(BuiltSvgRenderProgram(), Dir.filePath("pinsola-import-render"));
    }
};

} // namespace

// Every test runs the real executable through Run and judges it from outside by exit status,
// output and files. Status 0 means done, 1 that an input failed, and 2 that the call itself was
// refused. Templates' paths are expected on standard output, and messages on standard error.
class TestImportCli : public QObject {
    Q_OBJECT
private slots:
    void helpAndVersion() {
        const Result help = Run(IMPORT_TOOL, {"--help"});
        QCOMPARE(help.Status, 0);
        for (const char* option :
             {"--to", "--size", "--pages", "--force", "--keep-margins", "--threshold",
              "--despeckle", "--close-gaps", "--line-width", "--no-straighten", "--gui"})
            QVERIFY2(help.Out.contains(option), option);
        // The tool's own options only, not Qt's.
        for (const char* qtOption : {"--help-all", "-platform", "-style", "-reverse"})
            QVERIFY2(!help.Out.contains(qtOption), qtOption);
        const Result version = Run(IMPORT_TOOL, {"--version"});
        QCOMPARE(version.Status, 0);
        // Compared whole, so any extra line on standard output fails the test.
        QCOMPARE(version.Out, QStringLiteral("pinsola-import 1.1\n"));
    }

    // None of the named input files exists. A missing input gives status 1, as
    // aFailedInputGivesOneAndTheOthersConvert shows, so the 2 expected here also proves that
    // options are checked before files are opened.
    void badUsageExitsWithTwo_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no inputs") << QStringList{} << "no input files";
        QTest::newRow("unknown option") << QStringList{"--colour", "a.png"} << "Unknown option";
        QTest::newRow("size") << QStringList{"--size", "800", "a.png"} << "--size wants WxH";
        QTest::newRow("tiny size") << QStringList{"--size", "8x8", "a.png"} << "--size wants WxH";
        // 256 is one above the highest grey level of eight bits.
        QTest::newRow("threshold")
            << QStringList{"--threshold", "256", "a.png"} << "--threshold wants";
        QTest::newRow("line width")
            << QStringList{"--line-width", "0", "a.png"} << "--line-width wants";
        QTest::newRow("close gaps")
            << QStringList{"--close-gaps", "x", "a.png"} << "--close-gaps wants";
        // A range that runs backwards is refused, and so is page 0 in the next row, since pages
        // count from 1.
        QTest::newRow("pages") << QStringList{"--pages", "3-1", "a.pdf"} << "--pages wants";
        QTest::newRow("page zero") << QStringList{"--pages", "0", "a.pdf"} << "--pages wants";
    }
    void badUsageExitsWithTwo() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Result result = Run(IMPORT_TOOL, arguments);
        QCOMPARE(result.Status, 2);
        QVERIFY2(result.Err.contains(message), qPrintable(result.Err));
    }

    // Where no display can be opened, the window is refused in one line instead of Qt aborting.
    void guiWithoutADisplayExitsWithTwo_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("platform");
        // An empty string leaves the variable unset, which differs from setting it to nothing.
        QTest::newRow("no display at all") << QString() << QString();
        QTest::newRow("display not there") << ":93" << QString();
        QTest::newRow("X asked for, not there") << ":93"
                                                << "xcb";
    }
    void guiWithoutADisplayExitsWithTwo() {
        QFETCH(QString, display);
        QFETCH(QString, platform);
        QTemporaryDir dir;
        WriteSvg(dir.filePath("drawing.svg"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Taken out first, so that a display or platform set on the machine running the tests
        // cannot reach the tool.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        if (!platform.isEmpty())
            environment.insert("QT_QPA_PLATFORM", platform);
        const Result result =
            Run(IMPORT_TOOL, {"--gui", "--to", dir.filePath("out"), dir.filePath("drawing.svg")},
                dir.path(), environment);
        QCOMPARE(result.Status, 2);
        QVERIFY2(result.Err.contains("pinsola-import: --gui needs a display, and none could be "
                                     "opened\n"),
                 qPrintable(result.Err));
        // qt.qpa is the category of Qt's own messages about platform plugins; the user should see
        // the tool's single line and none of those.
        QVERIFY2(!result.Err.contains("qt.qpa"), qPrintable(result.Err));
        // The refusal has to come before anything is written, so not even the output folder may
        // exist.
        QVERIFY(!QFile::exists(dir.filePath("out")));
    }

    void convertsIntoTheFolderBesideTheProgram() {
        ProgramCopy program;
        WriteSvg(program.Dir.filePath("drawing.svg"));
        WriteTwoPagePdf(program.Dir.filePath("book.pdf"));
        // No --to is given, and the inputs are relative names, found through the working
        // directory.
        const Result result = Run(program.Tool(), {"--size", "640x480", "drawing.svg", "book.pdf"},
                                  program.Dir.path());
        QCOMPARE(result.Status, 0);
        const QDir templates(program.Templates());
        // entryList sorts by name, whereas the output checked next follows the order of the
        // arguments, so drawing.bmp comes last here and first there.
        QCOMPARE(templates.entryList(QDir::Files),
                 (QStringList{"book-01.bmp", "book-02.bmp", "drawing.bmp"}));
        QCOMPARE(result.Out.split('\n', Qt::SkipEmptyParts),
                 (QStringList{templates.filePath("drawing.bmp"), templates.filePath("book-01.bmp"),
                              templates.filePath("book-02.bmp")}));
        // Not on a terminal: no progress lines.
        QVERIFY2(!result.Err.contains("[1/2]"), qPrintable(result.Err));

        // Without --force the second run meets the first run's template. That is reported on
        // standard error and still counts as success.
        const Result again =
            Run(program.Tool(), {"--size", "640x480", "drawing.svg"}, program.Dir.path());
        QCOMPARE(again.Status, 0);
        QVERIFY(again.Err.contains("drawing.svg: " + templates.filePath("drawing.bmp") +
                                   " already exists"));
    }

    void aFailedInputGivesOneAndTheOthersConvert() {
        QTemporaryDir dir;
        WriteSvg(dir.filePath("drawing.svg"));
        // The missing file comes first, so the test shows that the tool goes on after a failure.
        const Result result =
            Run(IMPORT_TOOL, {"--to", dir.filePath("out"), "--size", "320x240",
                              dir.filePath("missing.png"), dir.filePath("drawing.svg")});
        QCOMPARE(result.Status, 1);
        // Counting the prefix makes sure that the failure is told once and the good input adds no
        // message.
        QCOMPARE(result.Err.count("pinsola-import: "), 1);
        QVERIFY(result.Err.contains("pinsola-import: " + dir.filePath("missing.png") +
                                    ": no such file\n"));
        QVERIFY(QFile::exists(dir.filePath("out/drawing.bmp")));
    }

    // A page photographed on the table: the sheet is straightened and a note on standard error
    // says so, the template's path alone on standard output; --no-straighten takes the photo as
    // it is.
    void aSheetOnTheTableIsStraightenedUnlessAsked() {
        QTemporaryDir dir;
        TablePhoto how;
        how.Frame = QSize(750, 1000);
        WriteTablePhoto(dir.filePath("photo.jpg"), how);
        const Result straightened =
            Run(IMPORT_TOOL, {"--to", dir.filePath("out"), "--size", "640x480", "photo.jpg"},
                dir.path());
        QCOMPARE(straightened.Status, 0);
        QCOMPARE(straightened.Out, dir.filePath("out/photo.bmp") + "\n");
        QVERIFY2(
            straightened.Err.contains(
                "pinsola-import: photo.jpg: the sheet was found in the photo and straightened\n"),
            qPrintable(straightened.Err));
        // The first run left out/photo.bmp behind, so --force is needed for the photo to be
        // converted again.
        const Result asItIs = Run(IMPORT_TOOL,
                                  {"--to", dir.filePath("out"), "--size", "640x480", "--force",
                                   "--no-straighten", "photo.jpg"},
                                  dir.path());
        QCOMPARE(asItIs.Status, 0);
        QVERIFY2(!asItIs.Err.contains("straightened"), qPrintable(asItIs.Err));
    }

    // A drawing that hits a render limit gives one line that names the limit, and the status 1.
    void aDrawingPastALimitIsRefusedInOneLine() {
        ProgramCopy program;
        // A renderer that runs out of processor time at once.
        QFile renderer(program.Dir.filePath("pinsola-import-render"));
        // The real renderer is deleted first, and opening for writing then creates a new file in
        // its place.
        QVERIFY(renderer.remove() && renderer.open(QIODevice::WriteOnly));
        // The script ends itself with SIGXCPU, the signal a process gets when it passes its limit
        // of processor time, so the tool sees such an overrun without the test waiting for one.
        renderer.write("#!/bin/sh\nkill -XCPU $$\n");
        renderer.close();
        // A newly created file is not executable, so the tool could not start the script without
        // this.
        QVERIFY(renderer.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
        WriteSvg(program.Dir.filePath("drawing.svg"));
        const Result result =
            Run(program.Tool(), {"--size", "320x240", "drawing.svg"}, program.Dir.path());
        QCOMPARE(result.Status, 1);
        QCOMPARE(result.Err.count("pinsola-import: "), 1);
        QVERIFY2(
            result.Err.contains("pinsola-import: drawing.svg: took longer than 10 s to draw\n"),
            qPrintable(result.Err));
        QVERIFY(!QFile::exists(program.Templates()));
    }

    void showsProgressOnATerminal() {
        const QString script = QStandardPaths::findExecutable("script");
        QVERIFY2(!script.isEmpty(), "script(1) from util-linux is missing");
        // Opened only to learn whether this system can provide a terminal, and closed at once;
        // script(1) opens its own.
        const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
        if (terminal < 0)
            QSKIP("no terminal can be opened here (no /dev/pts), so progress cannot be seen");
        close(terminal);
        QTemporaryDir dir;
        WriteSvg(dir.filePath("a.svg"));
        WriteTwoPagePdf(dir.filePath("book.pdf"));
        // script hands the command to a shell, so the quotes keep a path with spaces in one piece.
        const QString command = QStringLiteral("'%1' --to out --size 320x240 a.svg book.pdf")
                                    .arg(QStringLiteral(IMPORT_TOOL));
        // -e passes on the tool's exit status instead of script's own, and /dev/null takes the
        // recording. Both of the tool's streams go to the terminal that script provides, so the
        // progress lines arrive in Out.
        const Result result = Run(script, {"-qec", command, "/dev/null"}, dir.path());
        QCOMPARE(result.Status, 0);
        QVERIFY2(result.Out.contains("[1/2] a.svg"), qPrintable(result.Out));
        // The counter goes by input file, not by page: page 2 of the book still shows 2 of 2.
        QVERIFY2(result.Out.contains("[2/2] book.pdf page 2"), qPrintable(result.Out));
    }
};

QTEST_GUILESS_MAIN(TestImportCli)
#include "test_import_cli.moc"
