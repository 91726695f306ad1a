// The picture chooser in the window: opened by its button and Home only with its key, focused
// on the current picture, moving as the arrows do, left by Esc and Home without moving, and
// showing each picture as the child left it.

#include "support/PinsolaWindow.h"
#include "support/ProgramFolder.h"
#include "support/TestPictures.h"
#include "ui/PictureChooser.h"

#include <QAccessible>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

const QByteArray ChooserOn = "tlacitko_obrazky=1\n";
const QStringList Names{"auto", "domek", "kocka", "ryba", "slon", "strom", "vlak"};

PictureChooser* ChooserOf(TMainForm& form) {
    return form.findChild<PictureChooser*>(QStringLiteral("PictureChooser"));
}

QString CurrentName(const TMainForm& form) {
    return QFileInfo(form.CurrentFile()).completeBaseName();
}

bool HasColor(const QImage& image, QRgb color) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (rgb.pixel(x, y) == color)
                return true;
    return false;
}

} // namespace

class TestPictureChooser : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFolder> folder_;

    std::unique_ptr<TMainForm> Start(const QByteArray& settings) {
        return StartActive(folder_->Path(), settings);
    }
    // Opens the chooser with Home and waits until it has the keyboard.
    static PictureChooser* Open(TMainForm& form) {
        QTest::keyClick(&form, Qt::Key_Home);
        PictureChooser* chooser = ChooserOf(form);
        if (chooser && !QTest::qWaitFor([&] { return chooser->hasFocus(); }))
            return nullptr;
        return chooser;
    }

private slots:
    void init() {
        folder_ = std::make_unique<ProgramFolder>();
        for (const QString& name : Names)
            WriteBmp(folder_->Templates() + name + ".bmp", TwoRooms(QSize(200, 100)));
    }

    void onlyWithItsKey_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("opens");
        QTest::newRow("no key") << QByteArray() << false;
        QTest::newRow("key off") << QByteArray("tlacitko_obrazky=0\n") << false;
        QTest::newRow("key on") << ChooserOn << true;
    }
    void onlyWithItsKey() {
        QFETCH(QByteArray, settings);
        QFETCH(bool, opens);
        auto form = Start(settings);
        QVERIFY(form);
        QCOMPARE(Child<QToolButton>(*form, "PicturesButton") != nullptr, opens);
        QTest::keyClick(form.get(), Qt::Key_Home);
        QCOMPARE(ChooserOf(*form) != nullptr, opens);
        if (!opens)
            return;
        // Full screen, over the palette and the bar, with the current picture focused.
        QCOMPARE(ChooserOf(*form)->geometry(), form->rect());
        QCOMPARE(ChooserOf(*form)->Focused(), 0);
        QTest::keyClick(ChooserOf(*form), Qt::Key_Escape);
        QTRY_VERIFY(!ChooserOf(*form));
        // The button opens it too.
        Child<QToolButton>(*form, "PicturesButton")->click();
        QVERIFY(ChooserOf(*form));
    }

    // Keys move the focus and Enter chooses; Esc and Home leave without moving, and an Esc in
    // the grid never ends the program.
    void keysChooseOrLeave_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("shown");
        using K = QList<int>;
        QTest::newRow("enter on the current") << K{Qt::Key_Return} << "auto";
        QTest::newRow("right, enter") << K{Qt::Key_Right, Qt::Key_Return} << "domek";
        QTest::newRow("down, enter") << K{Qt::Key_Down, Qt::Key_Return} << "strom";
        QTest::newRow("page down, enter") << K{Qt::Key_PageDown, Qt::Key_Return} << "strom";
        QTest::newRow("right, right, esc")
            << K{Qt::Key_Right, Qt::Key_Right, Qt::Key_Escape} << "auto";
        QTest::newRow("right, home") << K{Qt::Key_Right, Qt::Key_Home} << "auto";
    }
    void keysChooseOrLeave() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, shown);
        // Five columns at 1024 x 768: the second row starts with the sixth picture.
        auto form = Start(ChooserOn + "konec_na_esc=1\n");
        QVERIFY(form);
        PictureChooser* chooser = Open(*form);
        QVERIFY(chooser);
        QCOMPARE(chooser->Grid().Columns, 5);
        for (int key : keys)
            QTest::keyClick(chooser, Qt::Key(key));
        QTRY_VERIFY(!ChooserOf(*form));
        QVERIFY(form->isVisible());
        QCOMPARE(CurrentName(*form), shown);
    }

    // Choosing saves the work first, as an arrow does, keeps the colour, and the chooser then
    // opens on the chosen picture and shows the work left behind.
    void choosingMovesAsTheArrowsDo() {
        auto form = Start(ChooserOn + "otevripromaz_temp=1\n");
        QVERIFY(form);
        PickColor(*form, 4); // red
        ClickPicture(*form, {300, 300});
        const TColor red = form->CurrentColor();
        PictureChooser* chooser = Open(*form);
        QVERIFY(chooser);
        // A click on the fourth cell's middle.
        const QPoint fourth = chooser->CellOnScreen(3).center();
        QTest::mouseClick(chooser, Qt::LeftButton, {}, fourth);
        QTRY_VERIFY(!ChooserOf(*form));
        QCOMPARE(CurrentName(*form), Names[3]);
        QCOMPARE(form->CurrentColor(), red);
        QVERIFY(QFileInfo::exists(folder_->Work() + "auto.bmp"));

        chooser = Open(*form);
        QVERIFY(chooser);
        QCOMPARE(chooser->Focused(), 3);
        QCOMPARE(chooser->CellName(0), QStringLiteral("auto"));
        QTRY_VERIFY(chooser->HasThumbnail(0) && chooser->HasThumbnail(1));
        const QImage cells = chooser->grab().toImage();
        QVERIFY(HasColor(cells.copy(chooser->CellOnScreen(0)), qRgb(255, 0, 0)));
        QVERIFY(!HasColor(cells.copy(chooser->CellOnScreen(1)), qRgb(255, 0, 0)));
    }

    // With one-switch scanning the focus steps by itself, the window's scanning waits, and a
    // press anywhere chooses the focused cell.
    void scanningSteps() {
        auto form = Start(ChooserOn + "skenovani=300\n");
        QVERIFY(form);
        PictureChooser* chooser = Open(*form);
        QVERIFY(chooser);
        QVERIFY(chooser->Scanning());
        QTRY_COMPARE_WITH_TIMEOUT(chooser->Focused(), 2, 3000);
        QTest::mouseClick(chooser, Qt::LeftButton, {}, QPoint(2, 2));
        QTRY_VERIFY(!ChooserOf(*form));
        QCOMPARE(CurrentName(*form), Names[2]);
    }

    // For a screen reader each cell is a button named by its template without the extension,
    // the focused one first; its press action chooses.
    void cellsAreNamedButtons() {
        auto form = Start(ChooserOn);
        QVERIFY(form);
        PictureChooser* chooser = Open(*form);
        QVERIFY(chooser);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(chooser);
        QVERIFY(list);
        QCOMPARE(list->childCount(), int(Names.size()));
        for (int i = 0; i < Names.size(); ++i) {
            QAccessibleInterface* cell = list->child(i);
            QCOMPARE(cell->role(), QAccessible::Button);
            QCOMPARE(cell->text(QAccessible::Name), Names[i]);
            QCOMPARE(list->indexOfChild(cell), i);
            QCOMPARE(list->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
        }
        QVERIFY(list->focusChild() == list->child(0));
        list->child(4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!ChooserOf(*form));
        QCOMPARE(CurrentName(*form), Names[4]);
    }
};

QTEST_MAIN(TestPictureChooser)
#include "test_picture_chooser.moc"
