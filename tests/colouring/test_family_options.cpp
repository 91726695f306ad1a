// The options for families and classrooms in the window: without their keys nothing changes,
// with them the bar buttons, their shortcuts, undo, keeping the picture and saving as you go.

#include "layout/MainLayout.h"
#include "support/ErrorBoxCatcher.h"
#include "support/PinsolaWindow.h"
#include "support/ProgramFolder.h"
#include "support/TestPictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Settings text with one key=value pair on each line. It turns on all three bar buttons and saving
// as you go together.
const QByteArray AllKeys =
    "tlacitko_zpet=1\npocet_zpet=5\ntlacitko_tisk=1\ntlacitko_ulozit=1\nukladat_prubezne=1\n";
// The object names by which LookOf() finds the controls. Their order is the order of the entries
// in Look, so two looks can be compared list against list.
const char* const Controls[] = {"Panel1", "PaintBox1",    "Panel2",       "Image1",
                                "Panel3", "SpeedButton1", "SpeedButton2", "Label1"};

// Two rooms side by side: a wall at x = 100.
QImage TwoRooms() {
    // Calls the helper of the same name that takes a size. Fitted to the 914 pixels of the picture
    // area the drawing grows 4.57 times, which puts the wall near x = 457, so clicks at x = 300
    // and x = 600 land in different rooms.
    return TwoRooms(QSize(200, 100));
}

// Where each control is, whether it shows, what the caption says and every pixel of the window.
struct Look {
    // Entry i of both lists belongs to Controls[i].
    QList<QRect> Geometry;
    QList<bool> Visible;
    QString Caption;
    QImage Window;
};

// Reads everything from the live window, so the result stays usable after the form is gone. That
// lets a test compare two windows that were never open together.
Look LookOf(TMainForm& form) {
    Look look;
    for (const char* name : Controls) {
        auto* control = Child(form, name);
        look.Geometry << control->geometry();
        look.Visible << control->isVisible();
    }
    look.Caption = Child<QLabel>(form, "Label1")->text();
    look.Window = form.grab().toImage();
    return look;
}

} // namespace

// Each test starts real windows on a program folder of its own, made in init(), while the home
// folder is shared by all tests and only its pictures are cleared.
class TestFamilyOptions : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFolder> folder_;
    QTemporaryDir home_;

    // Starts a window on the current program folder with the given settings text. The result can
    // be null, so the tests check it before using the form.
    std::unique_ptr<TMainForm> Start(const QByteArray& settings,
                                     const QStringList& arguments = {}) {
        return StartActive(folder_->Path(), settings, arguments);
    }
    static QToolButton* Button(TMainForm& form, const char* name) {
        return Child<QToolButton>(form, name);
    }
    QString KeptFolder() const { return home_.filePath("pictures/Pinsola"); }
    // Listing a folder that does not exist gives an empty list, so this also works before the
    // first picture has been kept.
    QStringList Kept() const { return QDir(KeptFolder()).entryList(QDir::Files); }

private slots:
    // On Linux, Qt looks up the pictures folder in user-dirs.dirs under XDG_CONFIG_HOME. Pointing
    // both into the temporary home makes kept pictures land there and not in the real pictures
    // folder, and it has to be done before any window saves one.
    void initTestCase() {
        QVERIFY(QDir(home_.path()).mkpath("config"));
        QFile dirs(home_.filePath("config/user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_PICTURES_DIR=\"" + home_.filePath("pictures").toUtf8() + "\"\n");
        dirs.close();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath("config")));
    }
    // Runs before every test and every table row. The new program folder drops earlier work
    // copies, the two templates give the arrows somewhere to go, and clearing the pictures lets
    // the tests count kept files from zero.
    void init() {
        folder_ = std::make_unique<ProgramFolder>();
        WriteBmp(folder_->Templates() + "domek.bmp", TwoRooms());
        WriteBmp(folder_->Templates() + "kocka.bmp", TwoRooms());
        QDir(home_.filePath("pictures")).removeRecursively();
    }

    // Keys that add no button leave the window as it is, to the pixel; a button changes the bar
    // alone in template mode, and in single-picture mode brings the bar back without arrows.
    void withoutButtonsTheWindowIsUnchanged_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QStringList>("buttons");
        for (const bool single : {false, true}) {
            const char* mode = single ? "single" : "templates";
            QTest::addRow("%s, no keys", mode) << QByteArray() << single << QStringList();
            // Writing the defaults out must give the same window as leaving the keys out.
            QTest::addRow("%s, keys at their defaults", mode)
                << QByteArray("tlacitko_zpet=0\npocet_zpet=20\ntlacitko_tisk=0\n"
                              "tlacitko_ulozit=0\nukladat_prubezne=0\n")
                << single << QStringList();
            // Saving as you go has no button, so this row too expects a window equal to the plain
            // one, pixel for pixel.
            QTest::addRow("%s, save as you go", mode)
                << QByteArray("ukladat_prubezne=1\npocet_zpet=3\n") << single << QStringList();
            QTest::addRow("%s, print", mode)
                << QByteArray("tlacitko_tisk=1\n") << single << QStringList{"PrintButton"};
            QTest::addRow("%s, all keys", mode)
                << AllKeys << single << QStringList{"UndoButton", "PrintButton", "SaveButton"};
        }
    }
    void withoutButtonsTheWindowIsUnchanged() {
        QFETCH(QByteArray, settings);
        QFETCH(bool, single);
        QFETCH(QStringList, buttons);
        // A single picture as the argument starts the single-picture mode, and no argument starts
        // the templates.
        const QStringList arguments =
            single ? QStringList{folder_->Templates() + "domek.bmp"} : QStringList();
        Look plain;
        {
            // The plain window lives in its own block, so it is closed before the window under
            // test starts on the same folder.
            auto form = Start(QByteArray(), arguments);
            QVERIFY(form);
            plain = LookOf(*form);
        }
        auto form = Start(settings, arguments);
        QVERIFY(form);
        const Look look = LookOf(*form);
        // The two arrows are counted in both modes: in single-picture mode they are hidden but
        // still exist.
        QCOMPARE(form->findChildren<QToolButton*>().size(), 2 + buttons.size());
        if (buttons.isEmpty()) {
            QCOMPARE(look.Geometry, plain.Geometry);
            QCOMPARE(look.Visible, plain.Visible);
            QCOMPARE(look.Caption, plain.Caption);
            QVERIFY(look.Window == plain.Window);
            return;
        }
        const QRect bar = Child(*form, "Panel3")->geometry();
        QVERIFY(Child(*form, "Panel3")->isVisible());
        QCOMPARE(Child(*form, "Image1")->geometry(), QRect(0, 0, 914, 711));
        QCOMPARE(Button(*form, "SpeedButton1")->isVisible(), !single);
        QCOMPARE(Button(*form, "SpeedButton2")->isVisible(), !single);
        // Side by side in order, centred on the bar, each the size of its picture and more.
        const QList<QRect> rects = BarButtonRects(bar.width(), int(buttons.size()));
        // The names in the table are in the order of the buttons on the bar, so button i must sit
        // exactly in rectangle i as BarButtonRects() lays them out.
        for (int i = 0; i < buttons.size(); ++i) {
            QToolButton* button = Button(*form, qPrintable(buttons[i]));
            QVERIFY(button->isVisible());
            QCOMPARE(button->geometry(), rects[i]);
            QCOMPARE(button->iconSize(), QSize(64, 32));
        }
        // The space on the left is first.left() and on the right width - 1 - last.right(), as
        // right() is inclusive. They are equal exactly when this sum is width - 1.
        QCOMPARE(rects.first().left() + rects.last().right(), bar.width() - 1);
        QVERIFY(rects.first().left() > 113 && rects.last().right() < bar.width() - 111);
        QVERIFY(rects.first().bottom() < 40); // above the caption line
        if (!single) {
            // Everything above the bar is the same.
            const QRect above(0, 0, 1024, bar.top());
            // Compared in template mode alone, since the plain single-picture window has no bar
            // and its upper part need not match.
            QVERIFY(look.Window.copy(above) == plain.Window.copy(above));
        }
    }

    // Each shortcut works only with its own button's key.
    void shortcutsBelongToTheirKeys_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("undoes");
        QTest::addColumn<bool>("keeps");
        QTest::addColumn<bool>("prints");
        QTest::newRow("undo only") << QByteArray("tlacitko_zpet=1\n") << true << false << false;
        QTest::newRow("keep only") << QByteArray("tlacitko_ulozit=1\n") << false << true << false;
        QTest::newRow("print only") << QByteArray("tlacitko_tisk=1\n") << false << false << true;
    }
    void shortcutsBelongToTheirKeys() {
        QFETCH(QByteArray, settings);
        QFETCH(bool, undoes);
        QFETCH(bool, keeps);
        QFETCH(bool, prints);
        // Every row presses all three shortcuts in the same window, so each key is tested both for
        // what it turns on and for what it must leave off.
        auto form = Start(settings);
        QVERIFY(form);
        const QImage before = form->Area().Canvas().Image();
        PickColor(*form, 4); // red
        ClickPicture(*form, {300, 300});
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        // If undo is on, the fill is taken back and the picture equals the one from before the
        // click. If not, the fill must still be there.
        QCOMPARE(form->Area().Canvas().Image() == before, undoes);
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Kept().size(), keeps ? 1 : 0);
        // The print dialog is answered with Cancel, which prints nothing and reports nothing.
        int dialogs = 0;
        // The print dialog runs its own event loop, so the key press below does not return until
        // the dialog is closed. The timer keeps firing inside that loop and closes it; without it
        // the test would hang.
        QTimer cancel;
        connect(&cancel, &QTimer::timeout, this, [&] {
            // Any other modal window, or none, gives a null pointer here and is left alone, so the
            // counter counts print dialogs and nothing else.
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                ++dialogs;
                dialog->reject();
            }
        });
        cancel.start(20);
        ErrorBoxCatcher boxes;
        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
        // The dialog has been opened and closed by the time the key press returns, so the count
        // can be checked without waiting.
        QCOMPARE(dialogs, prints ? 1 : 0);
        QCOMPARE(boxes.Texts, QStringList());
    }

    void undoAndRedoEndOnAMove() {
        auto form = Start("tlacitko_zpet=1\n");
        QVERIFY(form);
        const QImage blank = form->Area().Canvas().Image();
        PickColor(*form, 4); // red
        ClickPicture(*form, {300, 300});
        const QImage oneRoom = form->Area().Canvas().Image();
        ClickPicture(*form, {600, 300});
        const QImage twoRooms = form->Area().Canvas().Image();
        // The history is now blank, one room, two rooms. The button and Ctrl+Z each go one step
        // back, a third undo finds nothing, and Ctrl+Y and Ctrl+Shift+Z each go one step forward
        // again.
        Button(*form, "UndoButton")->click();
        QCOMPARE(form->Area().Canvas().Image(), oneRoom);
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->Area().Canvas().Image(), blank);
        Button(*form, "UndoButton")->click(); // nothing left
        QCOMPARE(form->Area().Canvas().Image(), blank);
        QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(form->Area().Canvas().Image(), oneRoom);
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form->Area().Canvas().Image(), twoRooms);

        // Moving to the other template and back brings the coloured picture back but not its
        // history, so the Ctrl+Z that follows must change nothing.
        Button(*form, "SpeedButton2")->click();
        Button(*form, "SpeedButton1")->click();
        QCOMPARE(form->Area().Canvas().Image(), twoRooms);
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->Area().Canvas().Image(), twoRooms);
    }

    void keepingThePictureShowsATickOrAnError() {
        auto form = Start("tlacitko_ulozit=1\n");
        QVERIFY(form);
        PickColor(*form, 4); // red
        ClickPicture(*form, {300, 300});
        QToolButton* save = Button(*form, "SaveButton");
        save->click();
        QCOMPARE(Kept().size(), 1);
        QVERIFY(Kept().first().startsWith("domek 20"));
        QImage kept(KeptFolder() + "/" + Kept().first());
        // The kept file holds just the picture rectangle, without the background around it, so the
        // same part is cut from the canvas. The format is converted because comparing QImages
        // compares that too.
        const TRect frame = form->Area().PictureRect();
        QCOMPARE(kept.convertToFormat(QImage::Format_BGR888),
                 form->Area().Canvas().Image().copy(frame.Left, frame.Top, frame.Right - frame.Left,
                                                    frame.Bottom - frame.Top));
        // Reads the icon anew at each call, so the waiting check below sees the button change
        // while events are being processed.
        const auto picture = [&] { return save->icon().pixmap(64, 32).toImage(); };
        // The tick has to be there as soon as the click returns. It then gives way to the ordinary
        // save picture within three seconds.
        QCOMPARE(picture(), QPixmap::fromImage(SavedTickPicture()).toImage());
        QTRY_COMPARE_WITH_TIMEOUT(
            picture(), QPixmap::fromImage(BarButtonPicture(BarButton::Save)).toImage(), 3000);

        // A file where the Pinsola folder should be.
        QDir(KeptFolder()).removeRecursively();
        // Opening for writing creates an empty file with the folder's name, so the folder can no
        // longer be made and keeping the picture has to fail.
        QFile(KeptFolder()).open(QIODevice::WriteOnly);
        const QImage colored = form->Area().Canvas().Image();
        ErrorBoxCatcher boxes;
        save->click();
        // The error box may appear after the click has returned, so the check waits for it while
        // events run.
        QTRY_COMPARE(boxes.Texts.size(), 1);
        QVERIFY(boxes.Texts.first().startsWith("Cannot create file " + KeptFolder() + "/domek 20"));
        // A failed save reports the error and leaves the coloured picture on the screen untouched.
        QCOMPARE(form->Area().Canvas().Image(), colored);
    }

    // Each fill reaches the work copy at once; a failing save says so once, until one succeeds.
    void savingAsYouGo() {
        auto form = Start("ukladat_prubezne=1\n");
        QVERIFY(form);
        PickColor(*form, 4); // red
        const QString workCopy = folder_->Work() + "domek.bmp";
        ClickPicture(*form, {300, 300});
        // No waiting here: the file has to match the canvas by the time the click returns.
        QCOMPARE(QImage(workCopy).convertToFormat(QImage::Format_BGR888),
                 form->Area().Canvas().Image());
        // The frame file is written together with the picture and holds four 32-bit numbers, 16
        // bytes.
        QCOMPARE(QFileInfo(workCopy + ".~rt").size(), 16);

        ErrorBoxCatcher boxes;
        QVERIFY(QFile::remove(workCopy));
        QVERIFY(QDir(folder_->Work()).mkdir("domek.bmp")); // cannot be replaced by a file
        // The first of three fills whose saves all fail. Picking colours and filling again in
        // between must not bring up a second box.
        ClickPicture(*form, {600, 300});
        PickColor(*form, 4); // red
        PickColor(*form, 5);
        ClickPicture(*form, {300, 300});
        ClickPicture(*form, {600, 300});
        QTRY_COMPARE(boxes.Texts.size(), 1);
        // Gives a wrongly repeated box time to appear before the count is checked again.
        QTest::qWait(50);
        QCOMPARE(boxes.Texts, QStringList{"Cannot create file " + workCopy});
        // Filling goes on although nothing can be saved: the last click has put the fifth colour
        // in the right-hand room.
        QCOMPARE(PixelAt(form->Area().Canvas().Image(), 600, 300), TColor(0x80FF80));

        // With the folder out of the way the next fill is saved again, and that success is what
        // allows a later failure to be reported.
        QVERIFY(QDir(folder_->Work()).rmdir("domek.bmp"));
        PickColor(*form, 4); // red
        ClickPicture(*form, {300, 300});
        QCOMPARE(QImage(workCopy).convertToFormat(QImage::Format_BGR888),
                 form->Area().Canvas().Image());
        // The same obstacle for the second time. After the successful save above, this failure has
        // to show a new box, the second in all.
        QVERIFY(QFile::remove(workCopy));
        QVERIFY(QDir(folder_->Work()).mkdir("domek.bmp"));
        ClickPicture(*form, {600, 300});
        QTRY_COMPARE(boxes.Texts.size(), 2);
    }
};

QTEST_MAIN(TestFamilyOptions)
#include "test_family_options.moc"
