// Picking from the screen on X11, on a private X server: the test runs itself again under
// xvfb-run. The pointer is moved and clicked through the XTEST extension, so the window's real
// pointer grab is what takes the click.

#include "window/FieldEdit.h"
#include "window/ScreenPicker.h"
#include "window/TForm1.h"

#include <QAction>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <memory>
#include <vector>

namespace {

const char* const PrivateServerVariable = "CHROMIK_TEST_PRIVATE_X_SERVER";
// Escape in the X server's default keymap.
constexpr xcb_keycode_t EscapeKeycode = 9;

QColor ScreenPixel(QPoint at) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, at.x(), at.y(), 1, 1)
        .toImage()
        .pixelColor(0, 0);
}

} // namespace

class TestX11Pick : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void clickTakesTheExactColorUnderThePointer();
    void escCancelsAndReleasesThePointer();

private:
    QStringList Texts() const;
    void Click(QPoint at);
    void Key(xcb_keycode_t key);

    xcb_connection_t* xcb_ = nullptr;
    xcb_window_t root_ = 0;
    std::unique_ptr<QWidget> target_;
    std::unique_ptr<TForm1> form_;
};

void TestX11Pick::initTestCase() {
    if (!qEnvironmentVariableIsSet(PrivateServerVariable))
        QSKIP("xvfb-run (package xvfb) is missing: picking is tested on a private X server only");
    QCOMPARE(QGuiApplication::platformName(), "xcb");
    xcb_ = xcb_connect(nullptr, nullptr);
    QVERIFY(!xcb_connection_has_error(xcb_));
    root_ = xcb_setup_roots_iterator(xcb_get_setup(xcb_)).data->root;
}

void TestX11Pick::cleanupTestCase() {
    if (xcb_)
        xcb_disconnect(xcb_);
}

// A window of a colour no other pixel has, beside the converter.
void TestX11Pick::init() {
    target_ = std::make_unique<QWidget>();
    target_->setAutoFillBackground(true);
    QPalette palette = target_->palette();
    palette.setColor(QPalette::Window, QColor(18, 52, 86));
    target_->setPalette(palette);
    target_->setGeometry(320, 120, 200, 150);
    target_->show();
    QVERIFY(QTest::qWaitForWindowExposed(target_.get()));
    form_ = TForm1::ShowNew();
    form_->move(20, 20);
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // No window manager activates it.
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QTRY_COMPARE(ScreenPixel(target_->geometry().center()), QColor(18, 52, 86));
}

void TestX11Pick::cleanup() {
    form_.reset();
    target_.reset();
}

QStringList TestX11Pick::Texts() const {
    QStringList texts;
    for (const char* name : {"Edit1", "Edit2", "Edit3", "RE", "GE", "BE"})
        texts << form_->findChild<FieldEdit*>(name)->text();
    return texts;
}

void TestX11Pick::Click(QPoint at) {
    xcb_test_fake_input(xcb_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(at.x()),
                        int16_t(at.y()), 0);
    xcb_test_fake_input(xcb_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, root_, 0, 0, 0);
    xcb_test_fake_input(xcb_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root_, 0, 0, 0);
    xcb_flush(xcb_);
}

void TestX11Pick::Key(xcb_keycode_t key) {
    xcb_test_fake_input(xcb_, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, root_, 0, 0, 0);
    xcb_test_fake_input(xcb_, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, root_, 0, 0, 0);
    xcb_flush(xcb_);
}

void TestX11Pick::clickTakesTheExactColorUnderThePointer() {
    auto* pick = form_->findChild<QAction*>("PickFromScreen1");
    QVERIFY(pick->isEnabled());
    QTest::keyClick(form_.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(QWidget::mouseGrabber(), form_.get());
    Click(target_->geometry().center());
    QTRY_COMPARE(Texts(), (QStringList{"123456", "563412", "5649426", "18", "52", "86"}));
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
}

void TestX11Pick::escCancelsAndReleasesThePointer() {
    auto* picker = form_->findChild<ScreenPicker*>("ScreenPicker");
    QSignalSpy cancelled(picker, &ScreenPicker::Cancelled);
    QSignalSpy picked(picker, &ScreenPicker::Picked);
    form_->findChild<QAction*>("PickFromScreen1")->trigger();
    QTRY_COMPARE(QWidget::mouseGrabber(), form_.get());
    Key(EscapeKeycode);
    QTRY_COMPARE(cancelled.size(), 1);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);

    // The pointer is free again: a click on the other window picks nothing.
    Click(target_->geometry().center());
    QTest::qWait(100);
    QCOMPARE(picked.size(), 0);
    QCOMPARE(Texts(), (QStringList{"000000", "000000", "0", "0", "0", "0"}));
}

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet(PrivateServerVariable)) {
        const QByteArray runner = QStandardPaths::findExecutable("xvfb-run").toLocal8Bit();
        if (!runner.isEmpty()) {
            qputenv(PrivateServerVariable, "1");
            qputenv("QT_QPA_PLATFORM", "xcb");
            std::vector<char*> arguments{const_cast<char*>(runner.constData()),
                                         const_cast<char*>("-a"), const_cast<char*>("-s"),
                                         const_cast<char*>("-screen 0 640x480x24")};
            arguments.insert(arguments.end(), argv, argv + argc);
            arguments.push_back(nullptr);
            execv(runner.constData(), arguments.data());
            std::perror("xvfb-run");
            return 1;
        }
    }
    // On X11 proper, not an X11 window on a Wayland desktop.
    qunsetenv("WAYLAND_DISPLAY");
    QApplication app(argc, argv);
    TestX11Pick test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_x11_pick.moc"
