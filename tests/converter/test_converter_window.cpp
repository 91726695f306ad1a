/*
 * Drives the whole converter window as a user would and compares what its fields, sliders and
 * swatch show afterwards. Each test gets a new window from init, finds controls by object name,
 * types or clicks, and reads the result back through Texts and Swatch. Much of it turns on when
 * typed text is applied: on Enter, on a speed button, or when the focus moves to another control
 * of the window, but not when another window or a menu takes over. Dialogs block the click that
 * opens them, so their handling is handed to WhenModalOpens before that click.
 */
#include "WindowTestSupport.h"
#include "window/FieldEdit.h"
#include "window/Placement.h"
#include "window/TForm1.h"
#include "window/TrackBar.h"

#include <QColorDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <memory>

class TestConverterWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startsOnBlackWithTheFocusOnTheDialogButton();
    void startLooksLikeAWindowBuiltAtOnce();
    void controlsSitWhereDesigned_data();
    void controlsSitWhereDesigned();
    void onlyTheBevelsAndTheSwatchHaveHints();
    void tabVisitsTheDesignedOrder();
    void enterInEdit1AppliesIt();
    void typedTextIsApplied_data();
    void typedTextIsApplied();
    void speedButtonAppliesOnlyItsOwnField();
    void leavingAFieldForAnotherWindowAppliesNothing();
    void pendingEdit3IsAppliedBeforeASliderMoves();
    void draggingTrackBarGToTheBottom();
    void colorDialogConfirmAppliesAndCancelChangesNothing();
    void customColorsSurviveOnlyAConfirmedDialog();
    void rightClickOffersAbout_data();
    void rightClickOffersAbout();
    void aboutBoxOpensCentredIgnoresEscAndStaysAlive();

private:
    // Finds a control by object name and type. The result is null when no child matches both, and
    // most callers use it unchecked, so a renamed control crashes a test instead of failing a
    // comparison.
    template <class T = QWidget> T* Control(const char* name) const {
        return form_->findChild<T*>(QLatin1String(name));
    }
    // The order is RGB hex, BGR hex, the colour as one number, then red, green and blue. The
    // number is red + 256 * green + 65536 * blue: for 30, 144, 255 that is 30 + 36864 + 16711680 =
    // 16748574.
    QStringList Texts() const;
    // The swatch shows its colour through the window role of its palette, so the palette is read
    // and no pixel is needed.
    QColor Swatch() const { return Control<>("Panel1")->palette().color(QPalette::Window); }
    // A carriage return inside the keys acts as Enter. Without one the text stays pending in the
    // hex and number fields. The click that starts the typing also takes the focus from the field
    // used before, which applies what was pending there.
    void TypeInto(const char* field, const QString& keys);
    void RightClick(QWidget* widget, QPoint pos);

    std::unique_ptr<TForm1> form_;
};

// As the program starts: the window shows before its controls are made.
void TestConverterWindow::init() {
    form_ = TForm1::ShowNew();
    // Key and focus checks depend on an active window. When this wait fails, Qt Test skips the
    // test function itself.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void TestConverterWindow::cleanup() {
    // Destroys the window between tests, so that no text, colour or focus carries over into the
    // next one.
    form_.reset();
}

QStringList TestConverterWindow::Texts() const {
    QStringList texts;
    for (const char* name : {"Edit1", "Edit2", "Edit3", "RE", "GE", "BE"})
        texts << Control<FieldEdit>(name)->text();
    return texts;
}

// As a user does it: click into the field, select all of it and type over it.
void TestConverterWindow::TypeInto(const char* field, const QString& keys) {
    FieldEdit* edit = Control<FieldEdit>(field);
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, keys);
}

// Through the window system, so that the press becomes a context menu request as it does live.
void TestConverterWindow::RightClick(QWidget* widget, QPoint pos) {
    // The window handle takes positions relative to the form, while callers give them relative to
    // the widget, hence the mapping.
    QTest::mouseClick(form_->windowHandle(), Qt::RightButton, {}, widget->mapTo(form_.get(), pos));
}

void TestConverterWindow::startsOnBlackWithTheFocusOnTheDialogButton() {
    QCOMPARE(Texts(), (QStringList{"000000", "000000", "0", "0", "0", "0"}));
    QCOMPARE(Swatch(), QColor(Qt::black));
    for (const char* name : {"TrackBarR", "TrackBarG", "TrackBarB"}) {
        QCOMPARE(Control<TrackBar>(name)->value(), 0);
        QCOMPARE(Control<TrackBar>(name)->SelEnd(), 0);
    }
    QCOMPARE(QApplication::focusWidget(), Control<>("Button1"));
    QCOMPARE(form_->windowTitle(), "Chromik");
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    QCOMPARE(form_->minimumSize(), QSize(194, 403));
    QCOMPARE(form_->maximumSize(), QSize(194, 403));
    QVERIFY(form_->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!form_->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!form_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

void TestConverterWindow::startLooksLikeAWindowBuiltAtOnce() {
    TForm1 builtAtOnce;
    builtAtOnce.show();
    QVERIFY(QTest::qWaitForWindowExposed(&builtAtOnce));
    // Lists the children in order and marks the hidden ones, so a control that is made late, in
    // another order or with another visibility shows up as a difference. Comparing the names first
    // gives a readable failure before the images are compared.
    const auto names = [](const QWidget& window) {
        QStringList names;
        for (const QWidget* child : window.findChildren<QWidget*>())
            names << child->objectName() + (child->isVisibleTo(&window) ? "" : " hidden");
        return names;
    };
    QCOMPARE(names(*form_), names(builtAtOnce));
    QCOMPARE(form_->grab().toImage(), builtAtOnce.grab().toImage());
}

void TestConverterWindow::controlsSitWhereDesigned_data() {
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<bool>("bold");

    // The row's name doubles as the object name that the test looks up, so it must match exactly.
    // Font heights are in pixels.
    QTest::newRow("Panel1") << QRect(0, 8, 191, 105) << 11 << false;
    QTest::newRow("Bevel1") << QRect(0, 120, 190, 65) << 11 << false;
    QTest::newRow("Label5") << QRect(8, 126, 80, 16) << 13 << true;
    QTest::newRow("Edit2") << QRect(96, 123, 65, 24) << 13 << true;
    QTest::newRow("SpeedButton2") << QRect(161, 124, 23, 22) << 11 << false;
    QTest::newRow("Label6") << QRect(8, 158, 54, 16) << 13 << true;
    QTest::newRow("Edit3") << QRect(72, 155, 89, 24) << 13 << true;
    QTest::newRow("SpeedButton3") << QRect(161, 156, 23, 22) << 11 << false;
    QTest::newRow("Bevel2") << QRect(0, 194, 190, 175) << 11 << false;
    QTest::newRow("Label1") << QRect(8, 200, 80, 16) << 13 << true;
    QTest::newRow("Edit1") << QRect(88, 197, 73, 24) << 13 << true;
    QTest::newRow("SpeedButton1") << QRect(163, 198, 23, 22) << 11 << false;
    QTest::newRow("Label2") << QRect(8, 233, 12, 16) << 13 << true;
    QTest::newRow("RE") << QRect(24, 230, 33, 21) << 11 << true;
    QTest::newRow("Label3") << QRect(72, 232, 12, 16) << 13 << true;
    QTest::newRow("GE") << QRect(88, 230, 33, 21) << 11 << true;
    QTest::newRow("Label4") << QRect(136, 232, 11, 16) << 13 << true;
    QTest::newRow("BE") << QRect(152, 230, 33, 21) << 11 << true;
    QTest::newRow("TrackBarR") << QRect(16, 256, 45, 110) << 11 << false;
    QTest::newRow("TrackBarG") << QRect(80, 256, 45, 110) << 11 << false;
    QTest::newRow("TrackBarB") << QRect(144, 256, 45, 110) << 11 << false;
    QTest::newRow("Button1") << QRect(0, 376, 191, 25) << 13 << true;
}

void TestConverterWindow::controlsSitWhereDesigned() {
    QFETCH(QRect, geometry);
    QFETCH(int, fontHeight);
    QFETCH(bool, bold);
    const QWidget* control = Control<>(QTest::currentDataTag());
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->font().pixelSize(), fontHeight);
    QCOMPARE(control->font().bold(), bold);
}

// And the swatch, which names its colour.
void TestConverterWindow::onlyTheBevelsAndTheSwatchHaveHints() {
    QMap<QString, QString> hints;
    for (const QWidget* widget : form_->findChildren<QWidget*>()) {
        // Widgets below the form that are windows of their own, such as menus, are left out, since
        // their hints are not part of the form.
        if (widget->window() == form_.get() && !widget->toolTip().isEmpty())
            hints.insert(widget->objectName(), widget->toolTip());
    }
    QCOMPARE(hints, (QMap<QString, QString>{{"Bevel1", "for Win32"},
                                            {"Bevel2", "HTML (for internet)"},
                                            {"Panel1", "#000000, black"}}));
    // Shows that the swatch's hint follows the applied colour, with the hex digits in upper case
    // and the name after them.
    TypeInto("Edit1", "4682b4");
    QTest::keyClick(Control<FieldEdit>("Edit1"), Qt::Key_Return);
    QCOMPARE(Control<>("Panel1")->toolTip(), "#4682B4, steelblue");
}

void TestConverterWindow::tabVisitsTheDesignedOrder() {
    QStringList visited;
    // The focus starts on Button1, so seven steps lead through six other controls and back to it.
    // Edit1, Edit2 and Edit3 are not among the stops, though Tab can still leave them.
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited,
             (QStringList{"BE", "GE", "RE", "TrackBarR", "TrackBarG", "TrackBarB", "Button1"}));
}

void TestConverterWindow::enterInEdit1AppliesIt() {
    TypeInto("Edit1", "1e90ff");
    QCOMPARE(Control<FieldEdit>("Edit1")->text(), "1E90FF");
    // Typing alone turns the letters to upper case but leaves the colour as it was; the Enter
    // below applies it.
    QCOMPARE(Swatch(), QColor(Qt::black));
    QTest::keyClick(Control<>("Edit1"), Qt::Key_Return);
    QCOMPARE(Texts(), (QStringList{"1E90FF", "FF901E", "16748574", "30", "144", "255"}));
    QCOMPARE(Swatch(), QColor(30, 144, 255));
    QCOMPARE(Control<TrackBar>("TrackBarR")->value(), 30);
    QCOMPARE(Control<TrackBar>("TrackBarG")->value(), 144);
    QCOMPARE(Control<TrackBar>("TrackBarB")->value(), 255);
    QCOMPARE(Control<TrackBar>("TrackBarB")->SelEnd(), 255);
}

void TestConverterWindow::typedTextIsApplied_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("texts");

    // No Enter here: a component acts while it is typed. 300 becomes 255, and green alone gives
    // 255 * 256 = 65280.
    QTest::newRow("component clamped at once")
        << "GE"
        << "300" << QStringList{"00FF00", "00FF00", "65280", "0", "255", "0"};
    // The dollar sign marks hex in the number field. 0xFF fills the lowest byte, which is red, so
    // RGB reads FF0000 and BGR 0000FF.
    QTest::newRow("index in hex, lower case")
        << "Edit3"
        << "$ff\r" << QStringList{"FF0000", "0000FF", "255", "255", "0", "0"};
    // The 7 does not fit and is dropped. 123456 read as BGR is blue 0x12 = 18, green 0x34 = 52 and
    // red 0x56 = 86, and as one number 1193046.
    QTest::newRow("BGR hex cut to six characters")
        << "Edit2"
        << "1234567\r" << QStringList{"563412", "123456", "1193046", "86", "52", "18"};
}

void TestConverterWindow::typedTextIsApplied() {
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QStringList, texts);
    TypeInto(qPrintable(field), keys);
    QCOMPARE(Texts(), texts);
}

void TestConverterWindow::speedButtonAppliesOnlyItsOwnField() {
    TypeInto("Edit2", "123");
    TypeInto("Edit1", "abcdef");
    // Clicking into Edit1 left Edit2, which applied it.
    QCOMPARE(Control<FieldEdit>("Edit2")->text(), "000123");
    QCOMPARE(Control<FieldEdit>("Edit1")->text(), "ABCDEF");

    // Edit2 holds 000123, so blue is 00, green 01 and red 23, which makes 230100 in Edit1. The
    // pending ABCDEF is overwritten and never becomes the colour.
    QTest::mouseClick(Control<>("SpeedButton2"), Qt::LeftButton);
    QCOMPARE(Control<FieldEdit>("Edit1")->text(), "230100");
    QCOMPARE(Swatch(), QColor(0x23, 0x01, 0x00));
    // The speed button must not take the focus. If it did, Edit1 would count as left and its
    // ABCDEF would be applied first.
    QCOMPARE(QApplication::focusWidget(), Control<>("Edit1"));
}

void TestConverterWindow::leavingAFieldForAnotherWindowAppliesNothing() {
    TypeInto("Edit1", "ff");
    QWidget otherProgram;
    otherProgram.show();
    otherProgram.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&otherProgram));
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QCOMPARE(Control<FieldEdit>("Edit1")->text(), "FF");
    QCOMPARE(Swatch(), QColor(Qt::black));

    // Tab moves the focus within the window, so now the pending FF is applied, padded to 0000FF,
    // which is blue.
    QTest::keyClick(Control<>("Edit1"), Qt::Key_Tab);
    QCOMPARE(Control<FieldEdit>("Edit1")->text(), "0000FF");
    QCOMPARE(Swatch(), QColor(Qt::blue));
}

void TestConverterWindow::pendingEdit3IsAppliedBeforeASliderMoves() {
    TypeInto("Edit3", "255");
    auto* bar = Control<TrackBar>("TrackBarG");
    // Eight pixels above the bottom edge lies in the channel below the thumb, which still stands
    // at the top. The press also takes the focus from Edit3, and the order matters: applying 255
    // after the move would set green back to 0.
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      QPoint(HandleRect(bar).center().x(), bar->height() - 8));
    // Red from Edit3, then one page (5) of green from the click below the thumb.
    QCOMPARE(Texts(), (QStringList{"FF0500", "0005FF", "1535", "255", "5", "0"}));
    QCOMPARE(bar->SelEnd(), 5);
}

void TestConverterWindow::draggingTrackBarGToTheBottom() {
    auto* bar = Control<TrackBar>("TrackBarG");
    const QPoint grip = HandleRect(bar).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, QPoint(grip.x(), bar->height() / 2));
    // The exact value halfway depends on the size of the thumb, so the field is only compared with
    // the slider. It shows that the field follows during the drag and not just on release.
    QCOMPARE(Control<FieldEdit>("GE")->text(), QString::number(bar->value()));
    // 40 pixels below the bar's end, to show that the value stops at 255 when the mouse
    // overshoots.
    QTest::mouseMove(bar, QPoint(grip.x(), bar->height() + 40));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(grip.x(), bar->height() + 40));
    QCOMPARE(Texts(), (QStringList{"00FF00", "00FF00", "65280", "0", "255", "0"}));
    QCOMPARE(bar->value(), 255);
    QCOMPARE(bar->SelEnd(), 255);
    QCOMPARE(Swatch(), QColor(Qt::green));
}

void TestConverterWindow::colorDialogConfirmAppliesAndCancelChangesNothing() {
    QColor startColor;
    QPoint position;
    QSize size;
    bool ownDialog = false;
    // The handler only records what it sees and the checks follow after the click, because a
    // failed check inside it would leave the handler and not the test. The position and size are
    // read while the dialog is still open.
    WhenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ownDialog = dialog && dialog->testOption(QColorDialog::DontUseNativeDialog);
        startColor = dialog->currentColor();
        position = dialog->pos();
        size = dialog->size();
        dialog->setCurrentColor(QColor(18, 52, 86));
        dialog->accept();
    });
    QTest::mouseClick(Control<>("Button1"), Qt::LeftButton);
    QVERIFY(ownDialog);
    QCOMPARE(startColor, QColor(Qt::black));
    // The expected place is worked out from the dialog's own measured size and the part of the
    // screen free of panels, so the test does not depend on the screen or the style.
    QCOMPARE(position, ColorDialogPosition(form_->screen()->availableGeometry(), size));
    QCOMPARE(Texts(), (QStringList{"123456", "563412", "5649426", "18", "52", "86"}));

    // The second dialog must open on the colour confirmed in the first. White is chosen and then
    // cancelled, so a change that slipped through would show in the fields and the swatch.
    WhenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        startColor = dialog->currentColor();
        dialog->setCurrentColor(Qt::white);
        dialog->reject();
    });
    QTest::mouseClick(Control<>("Button1"), Qt::LeftButton);
    QCOMPARE(startColor, QColor(18, 52, 86));
    QCOMPARE(Texts(), (QStringList{"123456", "563412", "5649426", "18", "52", "86"}));
    QCOMPARE(Swatch(), QColor(18, 52, 86));
}

void TestConverterWindow::customColorsSurviveOnlyAConfirmedDialog() {
    // Custom colours belong to the whole process and outlive the window, so the earlier value is
    // read and not assumed.
    const QColor before = QColorDialog::customColor(0);
    const auto pickCustomColorAnd = [](void (QDialog::*close)()) {
        // The closing method is captured by value, because this helper has returned by the time
        // the dialog opens. The custom colour is set before closing in both cases, so cancelling
        // has to put the old one back.
        WhenModalOpens([close](QWidget* modal) {
            QColorDialog::setCustomColor(0, QColor(1, 2, 3));
            (static_cast<QDialog*>(modal)->*close)();
        });
    };
    pickCustomColorAnd(&QDialog::reject);
    QTest::mouseClick(Control<>("Button1"), Qt::LeftButton);
    QCOMPARE(QColorDialog::customColor(0), before);

    pickCustomColorAnd(&QDialog::accept);
    QTest::mouseClick(Control<>("Button1"), Qt::LeftButton);
    QCOMPARE(QColorDialog::customColor(0), QColor(1, 2, 3));
}

void TestConverterWindow::rightClickOffersAbout_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("pos");

    // Positions are relative to the control named in the row. The window is 194 wide and its
    // bevels end at x 190, so x 192 hits bare background. The point in Bevel2 falls at 5, 362 in
    // the window, left of the first slider, which starts at x 16.
    QTest::newRow("swatch") << "Panel1" << QPoint(50, 50);
    QTest::newRow("window background") << "Form1" << QPoint(192, 300);
    QTest::newRow("bevel") << "Bevel2" << QPoint(5, 168);
    QTest::newRow("label") << "Label1" << QPoint(5, 5);
    QTest::newRow("speed button") << "SpeedButton1" << QPoint(10, 10);
    QTest::newRow("dialog button") << "Button1" << QPoint(20, 10);
    QTest::newRow("slider") << "TrackBarR" << QPoint(22, 60);
}

void TestConverterWindow::rightClickOffersAbout() {
    QFETCH(QString, control);
    QFETCH(QPoint, pos);
    // The form is not a child of itself, so a lookup by name would not find it.
    QWidget* widget = control == "Form1" ? form_.get() : Control<>(qPrintable(control));
    RightClick(widget, pos);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), "PopupMenu1");
    QStringList items;
    for (const QAction* action : menu->actions())
        items << (action->isSeparator() ? "-" : action->text());
    QCOMPARE(items, (QStringList{"About", "-", "Pick from screen", "Copy as", "Paste colour",
                                 "Recent", "Contrast…"}));
    // An open popup would otherwise still hold mouse and keyboard input when the window is
    // destroyed.
    menu->close();
}

void TestConverterWindow::aboutBoxOpensCentredIgnoresEscAndStaysAlive() {
    TypeInto("Edit1", "ff");
    // A QPointer turns null when its dialog is deleted, so it can tell a hidden box from a
    // destroyed one.
    QPointer<QDialog> about;
    QStringList seen;
    bool modal = false;
    QPoint position;
    bool keptOpenByEsc = false;
    WhenModalOpens([&](QWidget* window) {
        about = qobject_cast<QDialog*>(window);
        modal = about && about->objectName() == "AboutBox";
        if (!modal)
            return;
        position = about->pos();
        for (const char* name : {"ProductName", "Version"})
            seen << about->findChild<QLabel*>(name)->text();
        // Esc closes an ordinary QDialog. The visibility is recorded right after the key, before
        // the OK button really closes the box.
        QTest::keyClick(window, Qt::Key_Escape);
        keptOpenByEsc = about->isVisible();
        QTest::mouseClick(about->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    });
    RightClick(Control<>("Panel1"), QPoint(50, 50));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // About is the first entry. A real click on it makes the menu close and the box open in the
    // same way as for a user.
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(menu->actions().first()).center());

    QVERIFY(modal);
    QPointer<QDialog> alive = about;
    QVERIFY(keptOpenByEsc);
    QCOMPARE(seen, (QStringList{"Product Name: Chromik", "Version: 1.1"}));
    QCOMPARE(about->size(), QSize(298, 213));
    // Centred on the whole screen, panels included, while the colour dialog is placed within the
    // available area.
    QCOMPARE(position, CentredPosition(form_->screen()->geometry(), about->size()));
    // 1 is QDialog::Accepted, so OK has to accept the box and not merely hide it.
    QCOMPARE(about->result(), 1);
    QVERIFY(about->isHidden());
    // Neither the menu nor the box counted as leaving the field.
    QCOMPARE(Control<FieldEdit>("Edit1")->text(), "FF");
    QCOMPARE(Swatch(), QColor(Qt::black));

    // The same box again, closed with Enter this time.
    WhenModalOpens([&](QWidget* window) { QTest::keyClick(window, Qt::Key_Return); });
    RightClick(form_.get(), QPoint(192, 300));
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(menu->actions().first()).center());
    // Still set only if the box from the first opening was kept through the second. The handler
    // above does not assign the pointer again, so the checks below concern that same box.
    QVERIFY(alive);
    QCOMPARE(about->result(), 1);
    QVERIFY(about->isHidden());
}

QTEST_MAIN(TestConverterWindow)
#include "test_converter_window.moc"
