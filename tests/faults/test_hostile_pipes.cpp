// A pipe wherever Pinsola reads a file: at a template, at the work copy, at its frame file, at the
// settings file, or as the one picture given. No writer ever opens it, so a read that waited for
// one would hang the start for good (and, holding the lock, every later start). The program
// runs as a child, each start in a program folder of its own, and must show its window and end.

#include "support/ChildProcess.h"
#include "support/ProgramFolder.h"
#include "support/TestFiles.h"
#include "support/TestPictures.h"
#include "support/WhenShown.h"
#include "ui/MainForm.h"
#include "ui/RunPinsola.h"

#include <QFile>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

namespace {

const char* const ChildVariable = "PINSOLA_HOSTILE_PIPES_CHILD";

// The child closes its window as soon as it shows, and says so.
void CloseTheChild() {
    if (!qEnvironmentVariableIsSet(ChildVariable))
        return;
    QTimer::singleShot(0, [] {
        WhenShown<TMainForm>([](TMainForm& form) {
            std::printf("shown\n");
            std::fflush(stdout);
            form.close();
        });
    });
}
Q_COREAPP_STARTUP_FUNCTION(CloseTheChild)

} // namespace

class TestHostilePipes : public QObject {
    Q_OBJECT

private slots:
    void aPipeNeverHoldsTheStart_data() {
        QTest::addColumn<QString>("pipe"); // relative to the program folder
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QStringList>("arguments");
        const QByteArray keep = "otevripromaz_temp=0\n";
        QTest::newRow("template") << "predlohy/a.bmp" << QByteArray() << QStringList{};
        QTest::newRow("work copy") << "temp/a.bmp" << keep << QStringList{};
        QTest::newRow("frame file") << "temp/a.bmp.~rt" << keep << QStringList{};
        QTest::newRow("settings file") << "nastaveni.ini" << QByteArray() << QStringList{};
        QTest::newRow("the one picture") << "one.bmp" << QByteArray() << QStringList{"one.bmp"};
    }
    void aPipeNeverHoldsTheStart() {
        QFETCH(QString, pipe);
        QFETCH(QByteArray, settings);
        QFETCH(QStringList, arguments);
        ProgramFolder folder;
        const QString program = folder.Path() + "pinsola";
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
        if (!settings.isEmpty())
            WriteAll(folder.Path() + "nastaveni.ini", settings);
        // A picture of its own at each name that is not the pipe, so that the pipe is read.
        for (const char* name : {"predlohy/a.bmp", "temp/a.bmp"})
            if (pipe != name)
                WriteBmp(folder.Path() + name, SolidImage(40, 30, 0x00FF00));
        if (pipe != "temp/a.bmp.~rt")
            QVERIFY(!QFile::exists(folder.Path() + "temp/a.bmp.~rt"));
        QCOMPARE(mkfifo(QFile::encodeName(folder.Path() + pipe).constData(), 0600), 0);
        for (QString& argument : arguments)
            argument = folder.Path() + argument;

        const ChildOutcome run = RunChild(program, ChildVariable, arguments);
        QVERIFY2(run.Finished, "the start hung on the pipe");
        QCOMPARE(run.ExitCode, 0);
        QVERIFY2(run.Out.contains("shown"), run.Err.constData());
    }
};

int main(int argc, char* argv[]) {
    return RunTestsOrChild<TestHostilePipes>(argc, argv, ChildVariable, RunPinsola);
}

#include "test_hostile_pipes.moc"
