// Picking from the screen through the desktop portal, against a fake portal on a private session
// bus: the test runs itself again under dbus-run-session. The window takes a picked colour as it
// takes a confirmed dialog colour, ignores a cancel, shows errors in a tooltip, and disables the
// item, saying why, where there is no portal or one too old to pick.

#include "window/FieldEdit.h"
#include "window/ScreenPicker.h"
#include "window/TForm1.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QToolTip>

#include <unistd.h>

#include <memory>
#include <vector>

namespace {

// Set by main just before it runs the program again, so its presence stops a second re-run and
// tells init that the bus is a private one.
const char* const PrivateBusVariable = "CHROMIK_TEST_PRIVATE_BUS";
const QString Portal = "org.freedesktop.portal.Desktop";

bool PortalOnBus() {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(Portal);
}

} // namespace

class TestPortalPick : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void noPortalDisablesTheItem();
    void portalTooOldDisablesTheItem();
    void takesAColorIgnoresACancelAndShowsErrors();

private:
    // The first argument is the Screenshot version the fake reports, the rest are its answers to
    // successive picks.
    void StartFakePortal(const QStringList& arguments);
    void ShowForm();
    QStringList Texts() const;

    QProcess fakePortal_;
    std::unique_ptr<TForm1> form_;
};

void TestPortalPick::init() {
    if (!qEnvironmentVariableIsSet(PrivateBusVariable))
        QSKIP("dbus-run-session (package dbus-daemon) is missing: the portal is faked on a "
              "private session bus only");
    QToolTip::hideText();
}

// Destroys the window before its portal, then waits until the bus has dropped the portal's name,
// so the next test does not find a portal left from this one.
void TestPortalPick::cleanup() {
    form_.reset();
    if (fakePortal_.state() != QProcess::NotRunning) {
        fakePortal_.kill();
        fakePortal_.waitForFinished();
    }
    QTRY_VERIFY(!PortalOnBus());
}

void TestPortalPick::StartFakePortal(const QStringList& arguments) {
    fakePortal_.setProgram(QCoreApplication::applicationDirPath() + "/fake_portal");
    fakePortal_.setArguments(arguments);
    // Errors go straight to the test's own output, while standard output stays in the process
    // object to be read as the call log at the end.
    fakePortal_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    fakePortal_.start();
    QVERIFY(fakePortal_.waitForStarted());
    // A started process need not have claimed its name yet. Waiting for it means a window shown
    // afterwards finds the portal on the bus.
    QTRY_VERIFY(PortalOnBus());
}

void TestPortalPick::ShowForm() {
    form_ = TForm1::ShowNew();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

QStringList TestPortalPick::Texts() const {
    QStringList texts;
    for (const char* name : {"Edit1", "Edit2", "Edit3", "RE", "GE", "BE"})
        texts << form_->findChild<FieldEdit*>(name)->text();
    return texts;
}

void TestPortalPick::noPortalDisablesTheItem() {
    ShowForm();
    auto* pick = form_->findChild<QAction*>("PickFromScreen1");
    // Polled, since the reason may arrive after the window is exposed. Just the fixed start is
    // compared.
    QTRY_VERIFY(pick->toolTip().startsWith("No desktop portal answers: "));
    QVERIFY(!pick->isEnabled());
}

void TestPortalPick::portalTooOldDisablesTheItem() {
    StartFakePortal({"1", "color"});
    ShowForm();
    auto* pick = form_->findChild<QAction*>("PickFromScreen1");
    QTRY_COMPARE(pick->toolTip(), "The desktop portal is too old to pick colours: its Screenshot "
                                  "version is 1, picking needs 2.");
    QVERIFY(!pick->isEnabled());
}

void TestPortalPick::takesAColorIgnoresACancelAndShowsErrors() {
    StartFakePortal({"2", "color", "cancel", "error", "nocolor", "fail"});
    ShowForm();
    auto* pick = form_->findChild<QAction*>("PickFromScreen1");
    QTRY_VERIFY(pick->isEnabled());
    auto* picker = form_->findChild<ScreenPicker*>("ScreenPicker");
    QSignalSpy cancelled(picker, &ScreenPicker::Cancelled);
    QSignalSpy failed(picker, &ScreenPicker::Failed);

    // 0.5, 0.25 and 1 round to 128, 64 and 255.
    QTest::keyClick(form_.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    // Edit1 holds red, green and blue in hex, Edit2 the same bytes in reverse, and Edit3 the
    // decimal value of Edit2: 0xFF4080 = 255 * 65536 + 64 * 256 + 128 = 16728192.
    const QStringList picked{"8040FF", "FF4080", "16728192", "128", "64", "255"};
    QTRY_COMPARE(Texts(), picked);

    // Uses up the second answer, the cancel. The signal is waited for first, as unchanged texts
    // before the answer would prove nothing.
    pick->trigger();
    QTRY_COMPARE(cancelled.size(), 1);
    QCOMPARE(Texts(), picked);
    QVERIFY(!QToolTip::isVisible());

    const QStringList problems{
        "Pick from screen: The desktop portal could not pick a colour.",
        "Pick from screen: The desktop portal answered with no colour.",
        "Pick from screen: The desktop portal could not pick a colour: The fake portal fails on "
        "purpose."};
    for (const QString& problem : problems) {
        pick->trigger();
        // The texts differ, so the index gives the number of failures due so far: 1, 2, then 3.
        QTRY_COMPARE(failed.size(), problems.indexOf(problem) + 1);
        QCOMPARE(Texts(), picked);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), problem);
        QVERIFY(pick->isEnabled());
    }

    QStringList calls;
    // One line for each of the five picks, the shortcut's and the four triggered ones, numbered
    // from 1 in the order made.
    for (int i = 1; i <= 5; ++i)
        calls << QString("PickColor \"\" chromik%1").arg(i);
    // Trimming drops the newline after the last call, which would otherwise give split an empty
    // sixth entry.
    QCOMPARE(QString::fromUtf8(fakePortal_.readAllStandardOutput()).trimmed().split('\n'), calls);
}

int main(int argc, char* argv[]) {
    // Replaces this process by the runner, which starts the program again with its arguments on a
    // bus of its own. Without the runner the program carries on here and init skips each test.
    if (!qEnvironmentVariableIsSet(PrivateBusVariable)) {
        const QByteArray runner = QStandardPaths::findExecutable("dbus-run-session").toLocal8Bit();
        if (!runner.isEmpty()) {
            qputenv(PrivateBusVariable, "1");
            std::vector<char*> arguments{const_cast<char*>(runner.constData()),
                                         const_cast<char*>("--")};
            arguments.insert(arguments.end(), argv, argv + argc);
            arguments.push_back(nullptr);
            execv(runner.constData(), arguments.data());
            std::perror("dbus-run-session");
            return 1;
        }
    }
    // The portal is what a Wayland desktop offers.
    qputenv("WAYLAND_DISPLAY", "chromik-test-no-such-display");
    QApplication app(argc, argv);
    TestPortalPick test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_portal_pick.moc"
