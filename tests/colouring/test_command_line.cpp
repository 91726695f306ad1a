// The colouring program started as a process: its mode comes from the arguments exactly as the
// process received them, and none of Qt's own options changes it. Each case runs a copy of this
// test in a program folder of its own, whose child side calls the program's entry point.

#include "support/ChildProcess.h"
#include "support/WhenShown.h"
#include "ui/MainForm.h"
#include "ui/RunPinsola.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

const char* const ChildVariable = "PINSOLA_COMMAND_LINE_CHILD";

// The child's report, once its window shows: the mode, the layout direction, the style and the
// platform. It then ends the program.
void ReportOnceShown() {
    WhenShown<TMainForm>([](TMainForm& form) {
        std::printf("%s %s %s %s\n", form.IsTemplateMode() ? "template" : "single",
                    QApplication::layoutDirection() == Qt::LeftToRight ? "ltr" : "rtl",
                    qPrintable(QApplication::style()->name()),
                    qPrintable(QGuiApplication::platformName()));
        std::fflush(stdout);
        QApplication::quit();
    });
}

void WatchTheChild() {
    if (qEnvironmentVariableIsSet(ChildVariable))
        QTimer::singleShot(0, ReportOnceShown);
}
Q_COREAPP_STARTUP_FUNCTION(WatchTheChild)

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
    QTemporaryDir folder_;
    QString program_;

    // Runs the copy of this test with the arguments and returns its report.
    QString Run(const QStringList& arguments) {
        const ChildOutcome child = RunChild(program_, ChildVariable, arguments);
        if (!child.Finished || child.ExitCode != 0)
            return "failed: " + child.Err;
        return QString::fromLocal8Bit(child.Out).trimmed();
    }

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        const QDir dir(folder_.path());
        QVERIFY(dir.mkdir("temp") && dir.mkdir("predlohy"));
        program_ = dir.filePath("pinsola");
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program_));
    }

    void qtOptionsChangeNothing_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("mode");
        QTest::newRow("no argument") << QStringList{} << "template";
        QTest::newRow("one argument") << QStringList{"pic.bmp"} << "single";
        QTest::newRow("a picture and a style")
            << QStringList{"pic.bmp", "-style", "windows"} << "template";
        QTest::newRow("-reverse is a picture's name") << QStringList{"-reverse"} << "single";
        QTest::newRow("another platform") << QStringList{"-platform", "xcb"} << "template";
        QTest::newRow("geometry and a display")
            << QStringList{"-geometry", "100x100", "-display", ":99"} << "template";
    }
    void qtOptionsChangeNothing() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, mode);
        const QString plain =
            QString("%1 ltr %2 offscreen").arg(mode, QApplication::style()->name());
        QCOMPARE(Run(arguments), plain);
    }
};

int main(int argc, char* argv[]) {
    return RunTestsOrChild<TestCommandLine>(argc, argv, ChildVariable, RunPinsola);
}

#include "test_command_line.moc"
