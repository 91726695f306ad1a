/*
 * Checks the field, the slider and the font narrowing on their own, without the converter's main
 * window. Keys, the clipboard and the mouse drive the widgets, while signal spies separate what
 * the user did from what the program set. The painting of the slider is checked by grabbing it and
 * reading one pixel.
 */
#include "WindowTestSupport.h"
#include "narrowfont/NarrowedToFit.h"
#include "window/FieldEdit.h"
#include "window/TrackBar.h"
#include "window/VclFont.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

class TestConverterWidgets : public QObject {
    Q_OBJECT
private slots:
    void fieldTurnsLettersUpperCaseWhereTheyAreEntered();
    void fieldPasteIsLimitedAndUpperCased();
    void fieldReplaceKeepsAnEqualTextUntouched();
    void fieldReportsLeavingOnlyWithinItsWindow();
    void fontIsNarrowedOnlyWhereTheTextWouldOverrun();
    void trackBarReportsUserMovements_data();
    void trackBarReportsUserMovements();
    void trackBarIgnoresPositionsTheProgramSets();
    void trackBarDrawsTheSelectionBand();
};

void TestConverterWidgets::fieldTurnsLettersUpperCaseWhereTheyAreEntered() {
    FieldEdit edit;
    QSignalSpy edited(&edit, &QLineEdit::textEdited);
    QTest::keyClicks(&edit, "ab");
    // Typing at the start shows that turning c into C leaves the cursor just after it, at 1, and
    // not at the end of the text.
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClicks(&edit, "c");
    QCOMPARE(edit.text(), "CAB");
    QCOMPARE(edit.cursorPosition(), 1);
    QCOMPARE(edited.last().first().toString(), "CAB");
}

void TestConverterWidgets::fieldPasteIsLimitedAndUpperCased() {
    FieldEdit edit;
    edit.setMaxLength(6);
    // Eight characters against a limit of six: the first six, 1e90ff, stay and become 1E90FF.
    QApplication::clipboard()->setText("1e90ffaa");
    edit.paste();
    QCOMPARE(edit.text(), "1E90FF");
}

void TestConverterWidgets::fieldReplaceKeepsAnEqualTextUntouched() {
    FieldEdit edit;
    edit.setText("123456");
    // Two characters from index 1, so 23. Setting the text anew would drop the selection, which
    // makes it a sign that an equal text was left alone.
    edit.setSelection(1, 2);
    QSignalSpy changed(&edit, &QLineEdit::textChanged);
    edit.ReplaceText("123456");
    QCOMPARE(edit.selectedText(), "23");
    QCOMPARE(changed.count(), 0);
    edit.ReplaceText("654321");
    QCOMPARE(edit.text(), "654321");
    QCOMPARE(changed.count(), 1);
}

void TestConverterWidgets::fieldReportsLeavingOnlyWithinItsWindow() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new FieldEdit;
    auto* neighbour = new FieldEdit;
    layout->addWidget(edit);
    layout->addWidget(neighbour);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QSignalSpy left(edit, &FieldEdit::Left);

    // Activating another window takes the keyboard focus from the field, yet neither that nor the
    // return may count as leaving. The click on the neighbour moves the focus inside the window,
    // hence one signal at the end.
    QWidget otherWindow;
    otherWindow.show();
    otherWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&otherWindow));
    QCOMPARE(left.count(), 0);

    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(left.count(), 0);

    QTest::mouseClick(neighbour, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), neighbour);
    QCOMPARE(left.count(), 1);
}

void TestConverterWidgets::fontIsNarrowedOnlyWhereTheTextWouldOverrun() {
    const QFont font = VclFont(16, true);
    const QString text = "Product Name: Chromik";
    const int width = QFontMetrics(font).horizontalAdvance(text);

    // Ten pixels too few force a narrowing that must keep the height of 16. A limit of exactly the
    // text's width still fits and gives back an equal font.
    const QFont narrowed = NarrowedToFit(font, text, width - 10);
    QVERIFY(QFontMetrics(narrowed).horizontalAdvance(text) <= width - 10);
    QCOMPARE(narrowed.pixelSize(), 16);
    QCOMPARE(NarrowedToFit(font, text, width), font);
}

void TestConverterWidgets::trackBarReportsUserMovements_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position");

    // The rows start from 100: arrow keys move by 1 and page keys by 5, with 0 at the top and 255
    // at the bottom.
    QTest::newRow("Down moves towards 255") << int(Qt::Key_Down) << 101;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 105;
    QTest::newRow("Up moves towards 0") << int(Qt::Key_Up) << 99;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 95;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0;
    QTest::newRow("End") << int(Qt::Key_End) << 255;
}

void TestConverterWidgets::trackBarReportsUserMovements() {
    QFETCH(int, key);
    QFETCH(int, position);
    TrackBar bar;
    bar.setValue(100);
    QSignalSpy moved(&bar, &TrackBar::Moved);
    QTest::keyClick(&bar, Qt::Key(key));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.first().first().toInt(), position);
    QCOMPARE(bar.value(), position);
}

void TestConverterWidgets::trackBarIgnoresPositionsTheProgramSets() {
    TrackBar bar;
    QSignalSpy moved(&bar, &TrackBar::Moved);
    bar.setValue(77);
    bar.SetSelEnd(77);
    QCOMPARE(moved.count(), 0);
}

void TestConverterWidgets::trackBarDrawsTheSelectionBand() {
    TrackBar bar;
    bar.resize(45, 110);
    const int x = HandleRect(&bar).center().x();
    const QColor band = bar.palette().color(QPalette::Highlight);
    // The thumb stays at the top, so only the band can colour the channel below it.
    QVERIFY(bar.grab().toImage().pixelColor(x, 80) != band);
    bar.SetSelEnd(255);
    QCOMPARE(bar.grab().toImage().pixelColor(x, 80), band);
    // 100 of 255 is about two fifths of the way down, well above y 80 in a bar 110 high, so the
    // point must lose the band colour again.
    bar.SetSelEnd(100);
    QVERIFY(bar.grab().toImage().pixelColor(x, 80) != band);
}

QTEST_MAIN(TestConverterWidgets)
#include "test_converter_widgets.moc"
