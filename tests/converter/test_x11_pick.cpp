// Picking from the screen on X11, on a private X server: the test runs itself again under
// xvfb-run. The pointer is moved, clicked and the keys pressed through the XTEST extension, so
// the window's real pointer and keyboard grabs are what take them: the click, the magnifier that
// follows the pointer, the arrow keys and Enter, and the program's shortcuts kept off meanwhile.

#include "model/DeveloperForms.h"
#include "model/MagnifierGeometry.h"
#include "window/FieldEdit.h"
#include "window/ScreenPicker.h"
#include "window/TForm1.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QLabel>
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
// Keys in the X server's default keymap.
constexpr xcb_keycode_t EscapeKeycode = 9;
constexpr xcb_keycode_t ReturnKeycode = 36;
constexpr xcb_keycode_t ControlKeycode = 37;
constexpr xcb_keycode_t ShiftKeycode = 50;
constexpr xcb_keycode_t CKeycode = 54;
constexpr xcb_keycode_t VKeycode = 55;
constexpr xcb_keycode_t UpKeycode = 111;
constexpr xcb_keycode_t RightKeycode = 114;

// A picture whose every pixel has a colour of its own.
constexpr int PatternSide = 40;
QColor PatternColor(int x, int y) {
    return QColor(x * 6, y * 6, 128);
}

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
    void magnifierShowsTheEnlargedPixelsAroundThePointer();
    void arrowKeysMoveThePointerAPixelAndEnterPicks();
    void shortcutsAreOffWhilePicking();

private:
    QStringList Texts() const;
    void Click(QPoint at);
    void MovePointer(QPoint to);
    void Key(xcb_keycode_t key);
    void Chord(std::initializer_list<xcb_keycode_t> keys);
    // Shows the pattern on the screen and starts the pick with the pointer over its pixel.
    void StartPickOverPattern(QPoint patternPixel);
    QWidget* Magnifier() const { return form_->findChild<QWidget*>("Magnifier"); }

    xcb_connection_t* xcb_ = nullptr;
    xcb_window_t root_ = 0;
    std::unique_ptr<QWidget> target_;
    std::unique_ptr<QLabel> pattern_;
    QPoint pointer_; // where StartPickOverPattern put the pointer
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
    pattern_.reset();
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

void TestX11Pick::MovePointer(QPoint to) {
    xcb_test_fake_input(xcb_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(to.x()),
                        int16_t(to.y()), 0);
    xcb_flush(xcb_);
}

void TestX11Pick::Key(xcb_keycode_t key) {
    Chord({key});
}

// The keys pressed in order and let go in reverse.
void TestX11Pick::Chord(std::initializer_list<xcb_keycode_t> keys) {
    for (const xcb_keycode_t key : keys)
        xcb_test_fake_input(xcb_, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, root_, 0, 0, 0);
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
        xcb_test_fake_input(xcb_, XCB_KEY_RELEASE, *key, XCB_CURRENT_TIME, root_, 0, 0, 0);
    xcb_flush(xcb_);
}

void TestX11Pick::StartPickOverPattern(QPoint patternPixel) {
    QImage pattern(PatternSide, PatternSide, QImage::Format_RGB32);
    for (int y = 0; y < PatternSide; ++y)
        for (int x = 0; x < PatternSide; ++x)
            pattern.setPixelColor(x, y, PatternColor(x, y));
    pattern_ = std::make_unique<QLabel>();
    pattern_->setPixmap(QPixmap::fromImage(pattern));
    pattern_->setGeometry(320, 300, PatternSide, PatternSide);
    pattern_->show();
    QVERIFY(QTest::qWaitForWindowExposed(pattern_.get()));
    const QPoint pointer = pattern_->geometry().topLeft() + patternPixel;
    QTRY_COMPARE_WITH_TIMEOUT(ScreenPixel(pointer),
                              PatternColor(patternPixel.x(), patternPixel.y()), 5000);
    MovePointer(pointer);
    QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), pointer, 5000);
    form_->activateWindow();
    QTest::keyClick(form_.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE_WITH_TIMEOUT(QWidget::mouseGrabber(), form_.get(), 5000);
    pointer_ = pointer;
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

void TestX11Pick::magnifierShowsTheEnlargedPixelsAroundThePointer() {
    StartPickOverPattern({20, 20});
    if (QTest::currentTestFailed())
        return;
    const QPoint pointer = pointer_;
    QTRY_VERIFY(Magnifier() && Magnifier()->isVisible());
    QTRY_COMPARE(Magnifier()->accessibleDescription(),
                 FormatColor(DeveloperForm::Html, MakeColor(120, 120, 128)));

    // Beside the pointer on the screen, never over the square it shows.
    const QRect shown = Magnifier()->geometry();
    QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(shown));
    QVERIFY(!shown.intersects(MagnifiedSquare(pointer)));

    // Each pixel around the pointer an 8 x 8 square of its own colour, unsmoothed.
    const QImage magnified = Magnifier()->grab().toImage();
    const int half = MagnifiedPixels / 2;
    for (int dy = -half; dy <= half; ++dy) {
        for (int dx = -half; dx <= half; ++dx) {
            const QPoint cell = MagnifiedCentre().topLeft() + QPoint(dx, dy) * MagnifierZoom;
            // Clear of the frame, which lies on the edges of the centre and its neighbours.
            for (const QPoint corner : {QPoint(2, 2), QPoint(5, 5)})
                QCOMPARE(magnified.pixelColor(cell + corner), PatternColor(20 + dx, 20 + dy));
        }
    }
    Key(EscapeKeycode);
    QTRY_VERIFY(!Magnifier()->isVisible());
}

// The pixel the keys reach is taken, with the magnifier following it there.
void TestX11Pick::arrowKeysMoveThePointerAPixelAndEnterPicks() {
    StartPickOverPattern({20, 20});
    if (QTest::currentTestFailed())
        return;
    const QPoint pointer = pointer_;
    for (const xcb_keycode_t key : {RightKeycode, RightKeycode, RightKeycode, UpKeycode})
        Key(key);
    QTRY_COMPARE(QCursor::pos(), pointer + QPoint(3, -1));
    QTRY_COMPARE(Magnifier()->accessibleDescription(),
                 FormatColor(DeveloperForm::Html, MakeColor(23 * 6, 19 * 6, 128)));
    Key(ReturnKeycode);
    QTRY_COMPARE(Texts().first(), "8A7280");
    QVERIFY(!Magnifier()->isVisible());
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
}

// Ctrl+Shift+V and Ctrl+Shift+C while picking neither paste nor open the contrast dialog; once
// the pick has ended they work again.
void TestX11Pick::shortcutsAreOffWhilePicking() {
    QGuiApplication::clipboard()->setText("lime");
    StartPickOverPattern({5, 5});
    if (QTest::currentTestFailed())
        return;
    Chord({ControlKeycode, ShiftKeycode, VKeycode});
    Chord({ControlKeycode, ShiftKeycode, CKeycode});
    QTest::qWait(200);
    QCOMPARE(QWidget::mouseGrabber(), form_.get());
    Key(EscapeKeycode);
    QTRY_COMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(Texts(), (QStringList{"000000", "000000", "0", "0", "0", "0"}));
    QCOMPARE(form_->findChild<QWidget*>("ContrastDialog"), nullptr);

    form_->activateWindow();
    QTRY_VERIFY(form_->isActiveWindow());
    Chord({ControlKeycode, ShiftKeycode, VKeycode});
    QTRY_COMPARE(Texts().first(), "00FF00");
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
