// The converter started as a process: it ignores its command line, Qt's own options included,
// and starts and runs a confirmed colour dialog without writing any file, even where its home
// and temporary folders are read-only. Each case runs this test again as the child that calls
// the converter's entry point.

#include "WindowTestSupport.h"
#include "support/ChildProcess.h"
#include "support/PermissionsEnforced.h"
#include "support/WhenShown.h"
#include "window/RunChromik.h"
#include "window/TForm1.h"

#include <QAction>
#include <QColorDialog>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

const char* const ChildVariable = "CHROMIK_START_CHILD";

// The child, once its window shows: reports the layout direction, the style and the platform,
// copies the colour in every form and pastes the last, confirms the colour dialog with a custom
// colour set, and ends the program.
void ReportOnceShown() {
    WhenShown<TForm1>([](TForm1& form) {
        std::printf(
            "%s %s %s\n", QApplication::layoutDirection() == Qt::LeftToRight ? "ltr" : "rtl",
            qPrintable(QApplication::style()->name()), qPrintable(QGuiApplication::platformName()));
        std::fflush(stdout);
        for (QAction* copy : form.findChild<QMenu*>("CopyAs1")->actions())
            copy->trigger();
        form.findChild<QAction*>("PasteColor1")->trigger();
        WhenModalOpens([](QWidget* modal) {
            QColorDialog::setCustomColor(3, QColor(1, 2, 3));
            static_cast<QDialog*>(modal)->accept();
        });
        QTest::mouseClick(form.findChild<QWidget*>("Button1"), Qt::LeftButton);
        QApplication::quit();
    });
}

void WatchTheChild() {
    if (qEnvironmentVariableIsSet(ChildVariable))
        QTimer::singleShot(0, ReportOnceShown);
}
Q_COREAPP_STARTUP_FUNCTION(WatchTheChild)

// Every file and folder below the folder.
QStringList Entries(const QString& folder) {
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next();
    return entries;
}

} // namespace

class TestConverterStart : public QObject {
    Q_OBJECT
private slots:
    void commandLineIgnoredAndNoFileWritten_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no argument") << QStringList{};
        QTest::newRow("Qt's options")
            << QStringList{"-reverse", "-style",    "windows",   "-platform",
                           "xcb",      "-geometry", "50x50+5+5", "picture.bmp"};
    }
    void commandLineIgnoredAndNoFileWritten() {
        QFETCH(QStringList, arguments);
        QTemporaryDir home, temporary, config, runtime;
        QVERIFY(home.isValid() && temporary.isValid() && config.isValid() && runtime.isValid());
        for (const QTemporaryDir* readOnly : {&home, &temporary})
            QVERIFY(QFile::setPermissions(readOnly->path(), QFile::ReadOwner | QFile::ExeOwner));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("TMPDIR", temporary.path());
        environment.insert("XDG_CONFIG_HOME", config.path());
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        const ChildOutcome child = RunChild(QCoreApplication::applicationFilePath(), ChildVariable,
                                            arguments, environment);
        QVERIFY(child.Finished);
        QVERIFY2(child.ExitCode == 0, child.Err.constData());

        const QString plain = QString("ltr %1 offscreen").arg(QApplication::style()->name());
        QCOMPARE(QString::fromLocal8Bit(child.Out).trimmed(), plain);
        QCOMPARE(Entries(home.path()), QStringList{});
        QCOMPARE(Entries(temporary.path()), QStringList{});
        QCOMPARE(Entries(config.path()), QStringList{});
        for (const QTemporaryDir* readOnly : {&home, &temporary})
            QFile::setPermissions(readOnly->path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

// File permissions bind the child even when the tests run as root.
int RunChromikAsUser(int argc, char* argv[]) {
    const PermissionsEnforced enforced;
    return RunChromik(argc, argv);
}

int main(int argc, char* argv[]) {
    return RunTestsOrChild<TestConverterStart>(argc, argv, ChildVariable, RunChromikAsUser);
}

#include "test_converter_start.moc"
