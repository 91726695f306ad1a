// A session that ends under the program: SIGTERM, SIGHUP and SIGINT save the work as closing
// does, and the program ends normally. The program runs as a child that colours once it shows.

#include "support/ChildProcess.h"
#include "support/PinsolaWindow.h"
#include "support/ProgramFolder.h"
#include "support/TestFiles.h"
#include "support/TestPictures.h"
#include "support/WhenShown.h"
#include "ui/MainForm.h"
#include "ui/RunPinsola.h"

#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

// Set only in the child's environment. The start-up hook and main both go by it, so one binary
// serves as the test and as the program.
const char* const ChildVariable = "PINSOLA_SESSION_END_CHILD";

// Runs while the application object is being constructed, in the test process too, where it
// returns at once. The zero timer puts the work off until the event loop runs.
void ColorInTheChild() {
    if (!qEnvironmentVariableIsSet(ChildVariable))
        return;
    QTimer::singleShot(0, [] {
        WhenShown<TMainForm>([](TMainForm& form) {
            PickColor(form, 4);
            ClickPicture(form, {400, 300});
            std::printf("coloured\n");
            // Standard output is a pipe here and so fully buffered; unflushed, the line would not
            // reach the waiting test.
            std::fflush(stdout);
        });
    });
}
Q_COREAPP_STARTUP_FUNCTION(ColorInTheChild)

} // namespace

class TestSessionEnd : public QObject {
    Q_OBJECT

private slots:
    void aSignalSavesTheWork_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void aSignalSavesTheWork() {
        QFETCH(int, signal);
        // A new folder for each row, so work saved under one signal cannot satisfy the checks for
        // the next.
        ProgramFolder folder;
        const QString program = folder.Path() + "pinsola";
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
        // Under the default settings the work folder is empty once the program has closed, and the
        // last checks would find no files.
        WriteAll(folder.Path() + "nastaveni.ini", "otevripromaz_temp=0\nzavripromaz_temp=0\n");
        WriteBmp(folder.Templates() + "a.bmp", SolidImage(640, 480, White));

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(ChildVariable, "1");
        child.setProcessEnvironment(environment);
        child.start(program);
        bool coloured = false;
        while (!coloured && child.waitForReadyRead(10000))
            while (child.canReadLine())
                coloured = coloured || child.readLine().trimmed() == "coloured";
        QVERIFY(coloured);
        // Nothing is saved by the colouring itself, so a file found later was written after the
        // signal.
        QVERIFY(!QFile::exists(folder.Work() + "a.bmp"));

        QCOMPARE(kill(pid_t(child.processId()), signal), 0);
        QVERIFY(child.waitForFinished(20000));
        // A process that a signal kills outright reports CrashExit, so this shows the signal was
        // handled.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const QImage saved(folder.Work() + "a.bmp");
        QVERIFY(!saved.isNull());
        // The template is plain white, one region, so the fill reaches the centre although the
        // click was elsewhere.
        QVERIFY(PixelAt(saved, saved.width() / 2, saved.height() / 2) != White); // coloured
        QVERIFY(QFile::exists(folder.Work() + "a.bmp.~rt"));
    }
};

int main(int argc, char* argv[]) {
    return RunTestsOrChild<TestSessionEnd>(argc, argv, ChildVariable, RunPinsola);
}

#include "test_session_end.moc"
