// The "Contrast…" dialog, driven by names and keys: it opens on Ctrl+Shift+C beside the window,
// follows the current colour, takes a second colour by paste or the colour dialog, swaps the two,
// and shows the ratio, the four levels and the samples of the same model the tests of the
// contrast maths hold.

#include "WindowTestSupport.h"
#include "window/ContrastDialog.h"
#include "window/FieldEdit.h"
#include "window/TForm1.h"

#include <QAction>
#include <QClipboard>
#include <QColorDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <memory>

// Holds no dialog pointer between steps: every helper looks controls up by object name, starting
// from the form, so a test reads whatever the window holds at that moment. A control renamed in
// the window makes the lookup give null, and most of the checks below use the result without
// testing it.
class TestContrastDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensOnItsShortcutAgainstWhiteOrBlack_data();
    void opensOnItsShortcutAgainstWhiteOrBlack();
    void followsTheCurrentColor();
    void pastedSecondColorAndItsProblems();
    void colorDialogChoosesTheSecondColor();
    void swapMakesTheSecondColorCurrent();
    void samplesShowEachColorOnTheOther();

private:
    // The default type lets Control<>("Edit1") ask for a plain QWidget where only identity
    // matters. The lookup matches name and type together and gives null when either differs.
    template <class T = QWidget> T* Control(const char* name) const {
        return form_->findChild<T*>(QLatin1String(name));
    }
    ContrastDialog* Dialog() const { return Control<ContrastDialog>("ContrastDialog"); }
    // Needs the dialog to exist and to hold the label: neither lookup is tested before it is used,
    // so call it only after OpenDialog.
    QString Text(const char* label) const {
        return Dialog()->findChild<QLabel*>(QLatin1String(label))->text();
    }
    // The ratio and the four levels as the dialog shows them.
    QString Shown() const;
    void Apply(const QString& rgbHex);
    void OpenDialog();

    std::unique_ptr<TForm1> form_;
};

// Starts every test on a new window showing black. The tooltip is hidden because it belongs to the
// application, not to the form: one left over from an earlier test would upset the check that a
// good paste shows none.
void TestContrastDialog::init() {
    form_ = TForm1::ShowNew();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QToolTip::hideText();
}

// Qt Test runs this after a failed test as well, so no window outlives its test. The dialog is
// found as a child of the form and is destroyed with it.
void TestContrastDialog::cleanup() {
    form_.reset();
}

QString TestContrastDialog::Shown() const {
    // The order is fixed by the expected strings: ratio first, then AA normal, AA large, AAA
    // normal, AAA large.
    QStringList shown{Text("ContrastRatio")};
    for (const char* level : {"AaNormal", "AaLarge", "AaaNormal", "AaaLarge"})
        shown << Text(level);
    return shown.join(' ');
}

// Makes the typed value the window's current colour. The click brings the focus to the field,
// selecting everything makes the keys replace the old text instead of adding to it, and Return
// applies it. It works with the dialog open too, since the events go straight to the field.
void TestContrastDialog::Apply(const QString& rgbHex) {
    auto* field = Control<FieldEdit>("Edit1");
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClicks(field, rgbHex);
    QTest::keyClick(field, Qt::Key_Return);
}

// The shortcut works where the window is the active one.
void TestContrastDialog::OpenDialog() {
    form_->activateWindow();
    QTRY_VERIFY(form_->isActiveWindow());
    QTest::keyClick(form_.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // A failed check in a helper returns from the helper only, so the calling test runs on. The
    // wait for activation below matters to tests that press the dialog's own shortcut next.
    QVERIFY(Dialog() && Dialog()->isVisible());
    QTRY_VERIFY(Dialog()->isActiveWindow());
}

void TestContrastDialog::opensOnItsShortcutAgainstWhiteOrBlack_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("shown");

    // The two greys sit on either side of the point where white and black contrast equally.
    // #767676 has 4.62 against black and 4.54 against white, so black is taken; #757575 has 4.55
    // against black and 4.60 against white, so white is.
    QTest::newRow("black against white") << "000000"
                                         << "#FFFFFF"
                                         << "21.00:1 pass pass pass pass";
    QTest::newRow("#767676 against black") << "767676"
                                           << "#000000"
                                           << "4.62:1 pass pass fail pass";
    QTest::newRow("#757575 against white") << "757575"
                                           << "#FFFFFF"
                                           << "4.60:1 pass pass fail pass";
}

// From an edit field too, as Ctrl+Shift+V works there.
void TestContrastDialog::opensOnItsShortcutAgainstWhiteOrBlack() {
    QFETCH(QString, current);
    QFETCH(QString, second);
    QFETCH(QString, shown);
    Apply(current);
    QCOMPARE(QApplication::focusWidget(), Control<>("Edit1"));
    OpenDialog();
    QCOMPARE(Control<QAction>("Contrast1")->shortcut(), QKeySequence("Ctrl+Shift+C"));
    QCOMPARE(Dialog()->windowTitle(), "Contrast");
    // Each swatch gives its colour as #RRGGBB in its accessible description, which lets the test
    // read it without looking at pixels.
    QCOMPARE(Dialog()->findChild<QWidget*>("SecondSwatch")->accessibleDescription(), second);
    QCOMPARE(Dialog()->findChild<QWidget*>("CurrentSwatch")->accessibleDescription(),
             "#" + current);
    QCOMPARE(Shown(), shown);
    // It opens beside the window, not over it.
    QVERIFY(!Dialog()->frameGeometry().intersects(form_->frameGeometry()));
}

// The second colour starts as white, because the window starts on black. #767676 then shows 4.54,
// its ratio against white; 4.62 would mean that the second colour had been chosen again while the
// dialog was open.
void TestContrastDialog::followsTheCurrentColor() {
    OpenDialog();
    Apply("777777");
    QCOMPARE(Shown(), "4.47:1 fail pass fail fail");
    Apply("767676");
    QCOMPARE(Shown(), "4.54:1 pass pass fail pass");
    // The second colour stays what it was while the dialog is open, and starts afresh after.
    Dialog()->close();
    OpenDialog();
    // Opened again on #767676, the dialog starts from black, the stronger of the two for that
    // grey.
    QCOMPARE(Dialog()->findChild<QWidget*>("SecondSwatch")->accessibleDescription(), "#000000");
}

void TestContrastDialog::pastedSecondColorAndItsProblems() {
    Apply("FFFFFF");
    OpenDialog();
    QGuiApplication::clipboard()->setText("rgb(118 118 118)");
    QTest::mouseClick(Dialog()->findChild<QPushButton*>("PasteSecond"), Qt::LeftButton);
    QCOMPARE(Shown(), "4.54:1 pass pass fail pass");
    QVERIFY(!QToolTip::isVisible());

    // Every form of last round's paste, by the dialog's own Ctrl+Shift+V, which presses the
    // button as a click does.
    QGuiApplication::clipboard()->setText("$00777777");
    // Equal bytes read the same in either byte order, so this row tests that the form is accepted,
    // not how its channels are ordered. The result is polled, so the test does not rely on the
    // paste being done when the key click returns.
    QTest::keyClick(Dialog(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(Shown(), "4.47:1 fail pass fail fail");

    QGuiApplication::clipboard()->setText("bluish");
    QTest::keyClick(Dialog(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(),
             "“bluish” is not a colour: neither a colour form nor a CSS colour name.");
    // Text that is no colour leaves the second colour at #777777, so the ratio is the one from the
    // paste before.
    QCOMPARE(Shown(), "4.47:1 fail pass fail fail");

    QGuiApplication::clipboard()->setText("rgb(0, 0, 300)");
    QTest::mouseClick(Dialog()->findChild<QPushButton*>("PasteSecond"), Qt::LeftButton);
    // An out-of-range channel is reported but still applied: 300 becomes 255, giving #0000FF,
    // unlike the unreadable text above, which changes nothing.
    QCOMPARE(Dialog()->findChild<QWidget*>("SecondSwatch")->accessibleDescription(), "#0000FF");
    QCOMPARE(QToolTip::text(), "“300” is out of range: clamped to 255, as browsers do.");
    // The window's own colour is left alone.
    QCOMPARE(Control<FieldEdit>("Edit1")->text(), "FFFFFF");
}

void TestContrastDialog::colorDialogChoosesTheSecondColor() {
    OpenDialog();
    QColor start;
    // Has to be set up before the click, since the code after the click already expects the dialog
    // to be closed. The colour the dialog opened with is kept in a local and compared afterwards.
    WhenModalOpens([&](QWidget* modal) {
        auto* dialog = static_cast<QColorDialog*>(modal);
        start = dialog->currentColor();
        dialog->setCurrentColor(QColor(0x76, 0x76, 0x76));
        dialog->accept();
    });
    QTest::mouseClick(Dialog()->findChild<QPushButton*>("ChooseSecond"), Qt::LeftButton);
    QCOMPARE(start, QColor(Qt::white));
    QCOMPARE(Shown(), "4.62:1 pass pass fail pass");

    // Red is set and then cancelled. Had it been taken, the ratio against black would read 5.25:1;
    // the unchanged 4.62:1 shows that only an accepted dialog counts.
    WhenModalOpens([](QWidget* modal) {
        static_cast<QColorDialog*>(modal)->setCurrentColor(Qt::red);
        static_cast<QDialog*>(modal)->reject();
    });
    QTest::mouseClick(Dialog()->findChild<QPushButton*>("ChooseSecond"), Qt::LeftButton);
    QCOMPARE(Shown(), "4.62:1 pass pass fail pass");
}

// Black is the second colour here because #1E90FF has 6.48 against it and only 3.24 against white.
// The swap leaves the ratio as it was, since contrast does not depend on which colour comes first,
// so the swatches and Edit1 are what prove the exchange.
void TestContrastDialog::swapMakesTheSecondColorCurrent() {
    Apply("1E90FF");
    OpenDialog();
    QTest::mouseClick(Dialog()->findChild<QPushButton*>("SwapColors"), Qt::LeftButton);
    QCOMPARE(Control<FieldEdit>("Edit1")->text(), "000000");
    QCOMPARE(Dialog()->findChild<QWidget*>("CurrentSwatch")->accessibleDescription(), "#000000");
    QCOMPARE(Dialog()->findChild<QWidget*>("SecondSwatch")->accessibleDescription(), "#1E90FF");
    QCOMPARE(Shown(), "6.48:1 pass pass fail pass");
    // The swapped-in colour became current as any taken colour does.
    auto* recent = Control<QMenu>("Recent1");
    recent->popup(form_->mapToGlobal(QPoint(10, 10)));
    // The newest colour stands first, so the swapped-in black comes ahead of the blue that was
    // applied before it.
    QCOMPARE(recent->actions().constFirst()->text(), "#000000");
    QCOMPARE(recent->actions()[1]->text(), "#1E90FF");
    recent->close();
}

void TestContrastDialog::samplesShowEachColorOnTheOther() {
    Apply("1E90FF");
    OpenDialog();
    const auto* first = Dialog()->findChild<QLabel*>("CurrentOnSecond");
    const auto* second = Dialog()->findChild<QLabel*>("SecondOnCurrent");
    QCOMPARE(first->text(), "Sample text, #1E90FF on #000000");
    QCOMPARE(second->text(), "Sample text, #000000 on #1E90FF");
    // In each sample the colour named first is the text and the second is the ground; checking the
    // palette as well catches a label whose wording is right but whose colours are exchanged.
    QCOMPARE(first->palette().color(QPalette::WindowText), QColor(0x1E, 0x90, 0xFF));
    QCOMPARE(first->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(second->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(second->palette().color(QPalette::Window), QColor(0x1E, 0x90, 0xFF));
    // Nothing can be picked on this platform; the button says why.
    const auto* pick = Dialog()->findChild<QPushButton*>("PickSecond");
    QVERIFY(!pick->isEnabled());
    QVERIFY(!pick->toolTip().isEmpty());
}

int main(int argc, char* argv[]) {
    // Has to come before QApplication is built, because Qt chooses its platform plugin in that
    // constructor and looks at the environment to do so. This is why the file has its own main
    // instead of QTEST_MAIN.
    qunsetenv("WAYLAND_DISPLAY");
    QApplication app(argc, argv);
    TestContrastDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_contrast_dialog.moc"
