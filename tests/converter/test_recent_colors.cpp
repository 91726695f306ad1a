// The context menu's "Recent" submenu: the last 16 distinct colours that became current, newest
// first, each with its swatch; where a slider drag stops counts, the colours it passes do not.

#include "WindowTestSupport.h"
#include "model/DeveloperForms.h"
#include "window/FieldEdit.h"
#include "window/TForm1.h"
#include "window/TrackBar.h"

#include <QAction>
#include <QClipboard>
#include <QColorDialog>
#include <QMenu>
#include <QTest>

#include <memory>

class TestRecentColors : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void listsEachWayAColorBecomesCurrentNewestFirst();
    void keepsSixteenDistinctColors();
    void aDragCountsWhereItStopsAndTypingWhereItEnds();
    void choosingOneMakesItCurrent();

private:
    template <class T = QWidget> T* Control(const char* name) const {
        return form_->findChild<T*>(QLatin1String(name));
    }
    // The submenu's items as it opens.
    QStringList Recent() const;
    void Apply(const char* edit, const QString& text);

    std::unique_ptr<TForm1> form_;
};

void TestRecentColors::init() {
    form_ = TForm1::ShowNew();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void TestRecentColors::cleanup() {
    form_.reset();
}

QStringList TestRecentColors::Recent() const {
    auto* recent = Control<QMenu>("Recent1");
    recent->popup(form_->mapToGlobal(QPoint(10, 10)));
    QStringList items;
    for (const QAction* item : recent->actions())
        items << item->text();
    // An open popup takes mouse and keyboard input, so it is closed before the tests go on with
    // the form.
    recent->close();
    return items;
}

// Focuses the field, replaces its whole text by typing, since selected text gives way to the first
// key, and commits it with Return.
void TestRecentColors::Apply(const char* edit, const QString& text) {
    auto* field = Control<FieldEdit>(edit);
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

void TestRecentColors::listsEachWayAColorBecomesCurrentNewestFirst() {
    QCOMPARE(Recent(), QStringList{"#000000"});
    Apply("Edit1", "1E90FF");
    // Edit2 reads blue, green, red, so 0000FF is red and is listed as #FF0000.
    Apply("Edit2", "0000FF");
    // 65280 is 0x00FF00, green in either byte order.
    Apply("Edit3", "65280");
    QGuiApplication::clipboard()->setText("rebeccapurple");
    QTest::keyClick(form_.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    // Set up before the click that opens the dialog, because the dialog has to be answered while
    // it is open. The colour 18, 52, 86 is #123456.
    WhenModalOpens([](QWidget* modal) {
        static_cast<QColorDialog*>(modal)->setCurrentColor(QColor(18, 52, 86));
        static_cast<QDialog*>(modal)->accept();
    });
    QTest::mouseClick(Control<>("Button1"), Qt::LeftButton);
    // End takes red to 255 and leaves green and blue from the dialog, turning #123456 into
    // #FF3456.
    QTest::keyClick(Control<TrackBar>("TrackBarR"), Qt::Key_End);
    QCOMPARE(Recent(), (QStringList{"#FF3456", "#123456", "#663399", "#00FF00", "#FF0000",
                                    "#1E90FF", "#000000"}));

    // Each item shows its colour.
    const QIcon icon = Control<QMenu>("Recent1")->actions().constFirst()->icon();
    QCOMPARE(icon.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(0xFF, 0x34, 0x56));

    // A colour already listed moves to the front instead of showing twice.
    Apply("Edit1", "1E90FF");
    QCOMPARE(Recent(), (QStringList{"#1E90FF", "#FF3456", "#123456", "#663399", "#00FF00",
                                    "#FF0000", "#000000"}));
}

void TestRecentColors::keepsSixteenDistinctColors() {
    // Edit3 carries red in its lowest byte, so 1 to 20 give #010000 to #140000. With the starting
    // black that makes 21 colours, five more than the list holds.
    for (int index = 1; index <= 20; ++index)
        Apply("Edit3", QString::number(index));
    QStringList newest;
    // Runs from 20 down to 5, the sixteen newest; black and 1 to 4 have dropped out.
    for (int index = 20; index > 4; --index)
        newest << FormatColor(DeveloperForm::Html, MakeColor(index, 0, 0));
    QCOMPARE(Recent(), newest);
}

void TestRecentColors::aDragCountsWhereItStopsAndTypingWhereItEnds() {
    auto* bar = Control<TrackBar>("TrackBarG");
    const QPoint grip = HandleRect(bar).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    for (int y = grip.y(); y < bar->height() / 2; y += 5)
        QTest::mouseMove(bar, QPoint(grip.x(), y));
    QVERIFY(bar->value() > 0);
    QCOMPARE(Recent(), QStringList{"#000000"});
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(grip.x(), bar->height() / 2));
    // The value depends on the bar's size on the screen, so the expected colour is built from
    // where it stopped.
    const QString stop = FormatColor(DeveloperForm::Html, MakeColor(0, bar->value(), 0));
    QCOMPARE(Recent(), (QStringList{stop, "#000000"}));

    // Typing 1, 12, 123 into R shows each, but only the text the field is left with counts.
    auto* red = Control<FieldEdit>("RE");
    QTest::mouseClick(red, Qt::LeftButton);
    red->selectAll();
    QTest::keyClicks(red, "123");
    QCOMPARE(Recent(), (QStringList{stop, "#000000"}));
    // Clicking another field takes the focus from R, which ends the typing and lists the colour.
    // Green still has the value the drag left.
    QTest::mouseClick(Control<FieldEdit>("BE"), Qt::LeftButton);
    QCOMPARE(Recent().constFirst(),
             FormatColor(DeveloperForm::Html, MakeColor(123, bar->value(), 0)));
    // Black, the drag's stop and the colour with red 123: the passing 1 and 12 left no entry.
    QCOMPARE(Recent().size(), 3);
}

void TestRecentColors::choosingOneMakesItCurrent() {
    Apply("Edit1", "1E90FF");
    Apply("Edit1", "123456");
    auto* recent = Control<QMenu>("Recent1");
    recent->popup(form_->mapToGlobal(QPoint(10, 10)));
    // Index 1 is the second newest, #1E90FF, behind #123456.
    recent->actions()[1]->trigger();
    recent->close();
    QCOMPARE(Control<FieldEdit>("Edit1")->text(), "1E90FF");
    // Green 0x90 is 144 and blue 0xFF is 255, so fields and sliders follow the choice.
    QCOMPARE(Control<FieldEdit>("GE")->text(), "144");
    QCOMPARE(Control<TrackBar>("TrackBarB")->value(), 255);
    QCOMPARE(Recent(), (QStringList{"#1E90FF", "#123456", "#000000"}));
}

int main(int argc, char* argv[]) {
    // Done before QApplication is constructed, as that is when Qt chooses its platform plugin.
    qunsetenv("WAYLAND_DISPLAY");
    QApplication app(argc, argv);
    TestRecentColors test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_recent_colors.moc"
