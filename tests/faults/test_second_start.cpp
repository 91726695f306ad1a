// A second start on a work folder in use leaves the folder alone: it brings the running
// program's window to the front and ends with 0, in either mode, and also when the running one
// cannot be reached. A run that was killed leaves no lock behind. Each program is a copy of this
// test in a program folder, whose child side calls the program's entry point.

#include "support/ChildProcess.h"
#include "support/ProgramFolder.h"
#include "support/WhenShown.h"
#include "ui/MainForm.h"
#include "ui/RaiseRequests.h"
#include "ui/RunPinsola.h"
#include "workfolder/WorkFolderLock.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const ChildVariable = "PINSOLA_SECOND_START_CHILD";
// Set as well: the child closes its window as soon as it shows.
const char* const CloseVariable = "PINSOLA_SECOND_START_CLOSE";

void Say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

void SayWhenRaised(TMainForm* form) {
    if (form->windowState() & Qt::WindowMinimized)
        QTimer::singleShot(10, form, [form] { SayWhenRaised(form); });
    else
        Say("raised");
}

// The child, once its window shows: minimises it, so that a request to come to the front shows,
// and says "shown"; says "raised" when the window is back.
void WatchTheChild() {
    if (!qEnvironmentVariableIsSet(ChildVariable))
        return;
    QTimer::singleShot(0, [] {
        WhenShown<TMainForm>([](TMainForm& form) {
            if (qEnvironmentVariableIsSet(CloseVariable)) {
                form.close();
                return;
            }
            form.showMinimized();
            Say("shown");
            SayWhenRaised(&form);
        });
    });
}
Q_COREAPP_STARTUP_FUNCTION(WatchTheChild)

// Every entry below folder with its bytes and times, to tell that nothing changed.
QStringList Snapshot(const QString& folder) {
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QFile file(info.filePath());
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        entries << QString("%1 %2 %3")
                       .arg(info.filePath(),
                            QString::number(info.lastModified().toMSecsSinceEpoch()),
                            QString::fromLatin1(bytes.toHex()));
    }
    entries.sort();
    return entries;
}

// The programs' environment: a runtime folder of the test's own takes the sockets they listen
// at, and those that a killed program leaves go with it.
QProcessEnvironment Environment(const QTemporaryDir& runtime) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    return environment;
}

// A program started in the background, whose lines can be waited for.
class Started {
public:
    Started(const QString& program, const QStringList& arguments, QProcessEnvironment environment) {
        environment.insert(ChildVariable, "1");
        process_.setProcessEnvironment(environment);
        process_.start(program, arguments);
    }
    ~Started() {
        process_.kill();
        process_.waitForFinished();
    }
    bool Says(const QByteArray& line) {
        while (true) {
            while (process_.canReadLine())
                if (process_.readLine().trimmed() == line)
                    return true;
            if (!process_.waitForReadyRead(10000))
                return false;
        }
    }
    bool Running() const { return process_.state() == QProcess::Running; }
    void Kill() {
        process_.kill();
        process_.waitForFinished();
    }

private:
    QProcess process_;
};

} // namespace

class TestSecondStart : public QObject {
    Q_OBJECT
    ProgramFolder folder_;
    QTemporaryDir runtime_;
    QString program_;

private slots:
    void initTestCase() {
        program_ = folder_.Path() + "pinsola";
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program_));
    }

    void secondStartLeavesTheFolderAlone_data() {
        QTest::addColumn<QString>("first"); // "template", "single" or "unreachable"
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("template mode twice") << "template" << QStringList{};
        QTest::newRow("one picture beside template mode") << "template" << QStringList{"x.bmp"};
        QTest::newRow("template mode beside one picture") << "single" << QStringList{};
        QTest::newRow("the first cannot be reached") << "unreachable" << QStringList{};
    }
    void secondStartLeavesTheFolderAlone() {
        QFETCH(QString, first);
        QFETCH(QStringList, arguments);
        std::optional<Started> running;
        std::optional<WorkFolderLock> heldByTheTest;
        if (first == "unreachable") {
            heldByTheTest.emplace(folder_.Work());
        } else {
            running.emplace(program_, first == "single" ? QStringList{"y.bmp"} : QStringList{},
                            Environment(runtime_));
            QVERIFY(running->Says("shown"));
        }
        // Work that the default settings would clear at start-up.
        for (const char* name : {"a.bmp", "a.bmp.~rt", "notes.txt"}) {
            QFile file(folder_.Work() + name);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(name) > 0);
        }
        const QStringList before = Snapshot(folder_.Path());

        const ChildOutcome second =
            RunChild(program_, ChildVariable, arguments, Environment(runtime_));
        QVERIFY(second.Finished);
        QCOMPARE(second.ExitCode, 0);
        QVERIFY2(!second.Out.contains("shown"), "the second start showed a window");
        QCOMPARE(Snapshot(folder_.Path()), before);
        if (running) {
            QVERIFY(second.Err.contains("its window was brought to the front"));
            QVERIFY(running->Says("raised"));
            QVERIFY(running->Running());
        } else {
            QVERIFY(second.Err.contains("it did not answer"));
        }
    }

    // Whatever an older version left at the lock's old name, the second start is kept off.
    void anOldLockEntryKeepsTheProtection_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("link") << "link";
        QTest::newRow("pipe") << "pipe";
    }
    void anOldLockEntryKeepsTheProtection() {
        QFETCH(QString, kind);
        const QString stray = folder_.Work() + ".lock";
        QFile::remove(stray);
        QDir(stray).removeRecursively();
        if (kind == "folder")
            QVERIFY(QDir(folder_.Work()).mkdir(".lock"));
        else if (kind == "link")
            QVERIFY(QFile::link(folder_.Path() + "nowhere", stray));
        else
            QCOMPARE(mkfifo(QFile::encodeName(stray).constData(), 0600), 0);
        Started running(program_, {}, Environment(runtime_));
        QVERIFY(running.Says("shown"));
        const ChildOutcome second = RunChild(program_, ChildVariable, {}, Environment(runtime_));
        QVERIFY(second.Finished);
        QCOMPARE(second.ExitCode, 0);
        QVERIFY(second.Err.contains("its window was brought to the front"));
        QVERIFY(running.Running());
        running.Kill();
        QFile::remove(stray);
        QDir(stray).removeRecursively();
    }

    // With the default settings, the folder is empty once the program has closed: the lock
    // leaves nothing behind.
    void aClosedRunLeavesAnEmptyFolder() {
        QDir(folder_.Work()).removeRecursively();
        QVERIFY(QDir().mkpath(folder_.Work()));
        QProcessEnvironment environment = Environment(runtime_);
        environment.insert(CloseVariable, "1");
        const ChildOutcome run = RunChild(program_, ChildVariable, {}, environment);
        QVERIFY(run.Finished);
        QCOMPARE(run.ExitCode, 0);
        QVERIFY2(!run.Err.contains("cannot be locked"), run.Err.constData());
        QCOMPARE(
            QDir(folder_.Work())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{});
    }

    // Without a runtime folder the socket goes into a folder of the user's own, or nowhere.
    void raiseSocketFolder_data() {
        QTest::addColumn<QString>("setup"); // "runtime", "none", "link", "open" or "file"
        QTest::addColumn<bool>("usable");
        QTest::newRow("runtime folder") << "runtime" << true;
        QTest::newRow("made in the temporary folder") << "none" << true;
        QTest::newRow("a link at the folder's name") << "link" << false;
        QTest::newRow("a folder open to others") << "open" << false;
        QTest::newRow("a file at the folder's name") << "file" << false;
    }
    void raiseSocketFolder() {
        QFETCH(QString, setup);
        QFETCH(bool, usable);
        QTemporaryDir temp;
        const QString own = temp.path() + "/pinsola-" + QString::number(getuid());
        QProcessEnvironment environment;
        if (setup == "runtime")
            environment.insert("XDG_RUNTIME_DIR", runtime_.path());
        if (setup == "link") {
            QVERIFY(QDir(temp.path()).mkdir("elsewhere"));
            QVERIFY(QFile::setPermissions(temp.path() + "/elsewhere",
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            QVERIFY(QFile::link(temp.path() + "/elsewhere", own));
        } else if (setup == "open") {
            QVERIFY(QDir(temp.path()).mkdir(QFileInfo(own).fileName()));
            QVERIFY(QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner |
                                                   QFile::ExeOwner | QFile::ExeOther |
                                                   QFile::WriteOther | QFile::ReadOther));
        } else if (setup == "file") {
            QVERIFY(QFile(own).open(QIODevice::WriteOnly));
        }
        const QString name = RaiseSocketName(folder_.Work(), environment, temp.path());
        if (!usable) {
            QCOMPARE(name, QString());
            return;
        }
        const QString folder = setup == "runtime" ? runtime_.path() : own;
        QCOMPARE(QFileInfo(name).path(), folder);
        QVERIFY(QFileInfo(name).fileName().startsWith("pinsola-"));
        if (setup == "none")
            QCOMPARE(QFileInfo(own).permissions() &
                         ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                     QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The lock of a killed run goes with it: the next start takes the folder as usual.
    void aKilledRunLeavesNoLock() {
        Started killed(program_, {}, Environment(runtime_));
        QVERIFY(killed.Says("shown"));
        killed.Kill();
        QFile work(folder_.Work() + "a.bmp");
        QVERIFY(work.open(QIODevice::WriteOnly) && work.write("left") > 0);
        work.close();
        Started next(program_, {}, Environment(runtime_));
        QVERIFY(next.Says("shown"));
        QVERIFY(!QFile::exists(folder_.Work() + "a.bmp")); // cleared at start-up, as usual
    }
};

int main(int argc, char* argv[]) {
    return RunTestsOrChild<TestSecondStart>(argc, argv, ChildVariable, RunPinsola);
}

#include "test_second_start.moc"
