// The context menu's developer items in the window: copying the colour in each form, pasting one
// by menu or by Ctrl+Shift+V, also from an edit field, and picking, which this headless
// platform cannot do.

#include "WindowTestSupport.h"
#include "window/FieldEdit.h"
#include "window/TForm1.h"
#include "window/TrackBar.h"

#include <QAction>
#include <QClipboard>
#include <QColorDialog>
#include <QMenu>
#include <QTest>
#include <QToolTip>

#include <memory>

// Qt Test calls init() before and cleanup() after each test and each row of its table, so every
// run has a fresh window. The clipboard belongs to the application and outlives the window, so
// each test that pastes sets or clears it first.
class TestDeveloperActions : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void copyAsPutsEachFormOnTheClipboard();
    void pasteTakesTheColorAsTheDialogDoes_data();
    void pasteTakesTheColorAsTheDialogDoes();
    void pasteShortcutWorksInAnEditAndCtrlVStillPastesText();
    void pasteOfNoColorChangesNothingAndSaysWhy_data();
    void pasteOfNoColorChangesNothingAndSaysWhy();
    void pasteClampsAsBrowsersDoAndSaysSo();
    void pickIsDisabledWhereTheScreenCannotBeRead();

private:
    // Finds a child by its object name and type. The result is null if either does not match, and
    // the callers use it unchecked, so a renamed control shows up as a crash in these tests.
    template <class T = QWidget> T* Control(const char* name) const {
        return form_->findChild<T*>(QLatin1String(name));
    }
    QAction* Item(const char* name) const { return Control<QAction>(name); }
    QStringList Texts() const;
    void Apply(const char* edit, const QString& text);

    // Owns the window; the pointers that Control() returns are valid only until cleanup().
    std::unique_ptr<TForm1> form_;
};

void TestDeveloperActions::init() {
    form_ = TForm1::ShowNew();
    // Keys and focus need an active window, so no test may start before this one is.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // The tool tip is shared by the whole application. One left by an earlier row could pass for
    // the tip of this one, or break the check that there is none.
    QToolTip::hideText();
}

void TestDeveloperActions::cleanup() {
    form_.reset();
}

// A snapshot of all that shows the colour: six fields, three track bars as value/selection end,
// and the panel. The order matters, as tests take Edit1 by first() and the panel by last().
QStringList TestDeveloperActions::Texts() const {
    QStringList texts;
    for (const char* name : {"Edit1", "Edit2", "Edit3", "RE", "GE", "BE"})
        texts << Control<FieldEdit>(name)->text();
    for (const char* name : {"TrackBarR", "TrackBarG", "TrackBarB"})
        texts << QString("%1/%2")
                     .arg(Control<TrackBar>(name)->value())
                     .arg(Control<TrackBar>(name)->SelEnd());
    // QColor::name() writes small letters, hence "#00ff00" here beside "00FF00" from Edit1.
    texts << Control<>("Panel1")->palette().color(QPalette::Window).name();
    return texts;
}

// Enters a text as a user would: the click gives the focus, selecting all lets the typing replace
// the old text, and Return commits it.
void TestDeveloperActions::Apply(const char* edit, const QString& text) {
    auto* field = Control<FieldEdit>(edit);
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

void TestDeveloperActions::copyAsPutsEachFormOnTheClipboard() {
    Apply("Edit1", "1E90FF");
    auto* copyAs = Control<QMenu>("CopyAs1");
    // popup() returns at once with the menu open, whereas exec() would wait here for a choice.
    copyAs->popup(form_->mapToGlobal(QPoint(10, 10)));
    QStringList labels, copied;
    // The clipboard is read back after each item, before the next one overwrites it, so labels and
    // copied stay in step.
    for (QAction* item : copyAs->actions()) {
        labels << item->text();
        item->trigger();
        copied << QGuiApplication::clipboard()->text();
    }
    copyAs->close();
    QCOMPARE(
        labels,
        (QStringList{"HTML: #1E90FF", "CSS: rgb(30, 144, 255)", "CSS: hsl(210, 100%, 56%)",
                     "CSS name: dodgerblue", "Qt: QColor(30, 144, 255)", "Win32: RGB(30, 144, 255)",
                     "COLORREF: 0x00FF901E", "Delphi: $00FF901E", "Index c.: 16748574"}));
    // Each copied text is its label without the heading. COLORREF, Delphi and the index are one
    // number with red lowest: FF901E is 255 * 65536 + 144 * 256 + 30 = 16748574.
    QCOMPARE(copied, (QStringList{"#1E90FF", "rgb(30, 144, 255)", "hsl(210, 100%, 56%)",
                                  "dodgerblue", "QColor(30, 144, 255)", "RGB(30, 144, 255)",
                                  "0x00FF901E", "$00FF901E", "16748574"}));
    QCOMPARE(copied.last(), Control<FieldEdit>("Edit3")->text());

    // A colour without a name of its own: the item says the name is the nearest one, and the
    // name alone is copied.
    Apply("Edit1", "1E90FE");
    // The colour has changed since the menu was last open, so it is opened again before the label
    // is read.
    copyAs->popup(form_->mapToGlobal(QPoint(10, 10)));
    QAction* name = Item("CopyCssName1");
    QCOMPARE(name->text(), "CSS name (nearest): dodgerblue");
    name->trigger();
    copyAs->close();
    QCOMPARE(QGuiApplication::clipboard()->text(), "dodgerblue");
}

void TestDeveloperActions::pasteTakesTheColorAsTheDialogDoes_data() {
    QTest::addColumn<bool>("byShortcut");
    QTest::newRow("menu item") << false;
    QTest::newRow("Ctrl+Shift+V") << true;
}

// The same settled state as the dialog's worked cascade, and the dialog opens on the colour.
void TestDeveloperActions::pasteTakesTheColorAsTheDialogDoes() {
    QFETCH(bool, byShortcut);
    // The blank in front and the line break at the end must not keep the colour from being read.
    QGuiApplication::clipboard()->setText(" rgb(18 52 86)\n");
    if (byShortcut)
        QTest::keyClick(form_.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    else
        Item("PasteColor1")->trigger();
    // 18, 52 and 86 are 12, 34 and 56 in hexadecimal. Edit2 has the bytes in reverse, and Edit3 is
    // that 563412 in decimal, 5649426.
    QCOMPARE(Texts(), (QStringList{"123456", "563412", "5649426", "18", "52", "86", "18/18",
                                   "52/52", "86/86", "#123456"}));
    QColor dialogStart;
    // The handler must be in place before the click that opens the dialog. It notes the starting
    // colour and rejects the dialog, so that nothing is chosen.
    WhenModalOpens([&](QWidget* modal) {
        dialogStart = static_cast<QColorDialog*>(modal)->currentColor();
        static_cast<QDialog*>(modal)->reject();
    });
    QTest::mouseClick(Control<>("Button1"), Qt::LeftButton);
    QCOMPARE(dialogStart, QColor(18, 52, 86));
    // A colour taken without clamping gives no tip.
    QVERIFY(!QToolTip::isVisible());
}

void TestDeveloperActions::pasteShortcutWorksInAnEditAndCtrlVStillPastesText() {
    auto* edit1 = Control<FieldEdit>("Edit1");
    QTest::mouseClick(edit1, Qt::LeftButton);
    edit1->selectAll();
    // No Return follows, so the field holds uncommitted text when the colour is pasted, and the
    // paste must replace it.
    QTest::keyClicks(edit1, "ff");
    QGuiApplication::clipboard()->setText("lime");
    QTest::keyClick(edit1, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    // The paste sets the whole window's colour but must leave the focus in the field.
    QCOMPARE(QApplication::focusWidget(), edit1);
    QCOMPARE(Texts().first(), "00FF00");
    QCOMPARE(Texts().last(), "#00ff00");

    edit1->selectAll();
    QGuiApplication::clipboard()->setText("abc");
    QTest::keyClick(edit1, Qt::Key_V, Qt::ControlModifier);
    // Plain Ctrl+V only fills the field, which shows the letters as capitals. The panel keeps
    // lime's colour, since nothing has committed the new text.
    QCOMPARE(edit1->text(), "ABC");
    QCOMPARE(Texts().last(), "#00ff00");
}

void TestDeveloperActions::pasteOfNoColorChangesNothingAndSaysWhy_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("tip");
    QTest::newRow("Win32 out of range")
        << "RGB(256,0,0)"
        << "Paste colour: “256” is out of range: red, green and blue go from 0 to 255, or 0% to "
           "100%.";
    QTest::newRow("CSS mixing numbers and percentages")
        << "rgb(10%, 20, 30%)"
        << "Paste colour: “rgb(10%, 20, 30%)” mixes numbers and percentages, which rgb() with "
           "commas does not allow.";
    QTest::newRow("empty clipboard") << ""
                                     << "Paste colour: There is no text to read as a colour.";
    // The tip gives the length instead of quoting the text, which would fill the screen.
    QTest::newRow("10 kB of text")
        << QString(10240, u'a')
        << "Paste colour: A text of 10240 characters is too long to be a "
           "colour.";
}

void TestDeveloperActions::pasteOfNoColorChangesNothingAndSaysWhy() {
    QFETCH(QString, clipboard);
    QFETCH(QString, tip);
    // A known colour comes first, so a paste that wrongly reset the window would show as a
    // difference.
    Apply("Edit1", "123456");
    const QStringList before = Texts();
    // clear() leaves the clipboard without any data, which is not the same as holding an empty
    // text.
    if (clipboard.isEmpty())
        QGuiApplication::clipboard()->clear();
    else
        QGuiApplication::clipboard()->setText(clipboard);
    QTest::keyClick(form_.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Texts(), before);
    // init() hid any older tip, so this one comes from the paste.
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tip);
}

void TestDeveloperActions::pasteClampsAsBrowsersDoAndSaysSo() {
    QGuiApplication::clipboard()->setText("rgb(100, 200, 300)");
    QTest::keyClick(form_.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    // A clamped colour is still taken: 300 becomes 255, the FF at the end. The tip comes in
    // addition.
    QCOMPARE(Texts().first(), "64C8FF");
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(),
             "Paste colour: “300” is out of range: clamped to 255, as browsers do.");
}

void TestDeveloperActions::pickIsDisabledWhereTheScreenCannotBeRead() {
    QAction* pick = Item("PickFromScreen1");
    QVERIFY(!pick->isEnabled());
    // The tip names the platform plugin, so this test passes only when run with Qt's offscreen
    // one.
    QCOMPARE(pick->toolTip(), "Picking from the screen needs an X11 or a Wayland desktop; this "
                              "one is \"offscreen\".");
    QCOMPARE(pick->shortcut(), QKeySequence("Ctrl+Shift+P"));
    QCOMPARE(Item("PasteColor1")->shortcut(), QKeySequence("Ctrl+Shift+V"));
    const QStringList before = Texts();
    // A disabled action must not answer to its shortcut either.
    QTest::keyClick(form_.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Texts(), before);
}

// Written out because the variable has to be gone before QApplication starts and the platform is
// set up. The test object is made after the application and so is destroyed before it, as widgets
// must be. The exit code is that of qExec(), 0 if all passed.
int main(int argc, char* argv[]) {
    qunsetenv("WAYLAND_DISPLAY");
    QApplication app(argc, argv);
    TestDeveloperActions test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_developer_actions.moc"
