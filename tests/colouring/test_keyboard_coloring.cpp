// Colouring without a mouse: the arrow keys move a focus mark over the picture's regions, Space and
// Enter fill as a click would, Tab steps through the palette, Page Down and Page Up move between
// pictures. The mark is only ever on screen.

#include "support/PinsolaWindow.h"
#include "support/ProgramFolder.h"
#include "support/TestPictures.h"
#include "ui/ImageView.h"

#include <QFile>
#include <QTest>

#include <memory>

namespace {

constexpr GridShape Grid{6, 4, 40, 4};

void Press(TMainForm& form, Qt::Key key, int times = 1,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    for (int i = 0; i < times; ++i)
        QTest::keyClick(&form, key, modifiers);
}

// A palette of white and then as many other colours as the grid has cells.
QByteArray Colors() {
    QByteArray settings =
        "pocet_barev=" + QByteArray::number(Grid.Columns * Grid.Rows + 2) + "\nbarva=16777215\n";
    for (int i = 1; i <= Grid.Columns * Grid.Rows + 1; ++i)
        settings += "barva=" + QByteArray::number(0x2000F0 + i * 0x0509F7 % 0x7F7F7F) + "\n";
    return settings;
}

// The cells row by row, each row in the direction the snake goes.
QList<QPoint> SnakeOrder() {
    QList<QPoint> cells;
    for (int row = 0; row < Grid.Rows; ++row)
        for (int i = 0; i < Grid.Columns; ++i)
            cells << QPoint(row % 2 == 0 ? i : Grid.Columns - 1 - i, row);
    return cells;
}

} // namespace

class TestKeyboardColoring : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFolder> folder_;

    std::unique_ptr<TMainForm> Start(const QByteArray& settings = {},
                                     const QStringList& arguments = {}) {
        return StartActive(folder_->Path(), settings, arguments);
    }

private slots:
    void init() {
        folder_ = std::make_unique<ProgramFolder>();
        WriteBmp(folder_->Templates() + "a.bmp", GridPicture(Grid));
        WriteBmp(folder_->Templates() + "b.bmp", TwoRooms(QSize(300, 200)));
    }

    // Every cell coloured with keys alone, a new colour each, ends pixel for pixel as the same
    // colours clicked into the same cells.
    void keysColorEveryRegionAsClicksWould() {
        auto keys = Start(Colors());
        QVERIFY(keys);
        Press(*keys, Qt::Key_Right); // the mark shows, nearest the centre
        QVERIFY(View(*keys)->HasMark());
        Press(*keys, Qt::Key_Up, Grid.Rows);
        Press(*keys, Qt::Key_Left, Grid.Columns);
        const QList<QPoint> cells = SnakeOrder();
        for (int i = 0; i < cells.size(); ++i) {
            Press(*keys, Qt::Key_Tab);
            Press(*keys, i % 2 ? Qt::Key_Return : Qt::Key_Space);
            if (i + 1 == cells.size())
                break;
            const QPoint step = cells[i + 1] - cells[i];
            Press(*keys, step.y() ? Qt::Key_Down : step.x() > 0 ? Qt::Key_Right : Qt::Key_Left);
        }

        auto clicks = Start(Colors());
        QVERIFY(clicks);
        for (int i = 0; i < cells.size(); ++i) {
            PickColor(*clicks, i + 1);
            ClickPicture(*clicks, CellCentre(*clicks, Grid, cells[i].x(), cells[i].y()));
        }
        QCOMPARE(keys->Area().Canvas().Image(), clicks->Area().Canvas().Image());
        for (int i = 0; i < cells.size(); ++i) {
            const QPoint centre = CellCentre(*keys, Grid, cells[i].x(), cells[i].y());
            QCOMPARE(keys->Area().Canvas().PixelColor(centre.x(), centre.y()),
                     keys->Settings().Palette[std::size_t(i) + 1]);
        }
    }

    // The mark is drawn on screen only: the work copy saved while it shows is the picture as it
    // was, and a fill under the mark is the plain colour.
    void markNeverReachesTheWorkCopy() {
        auto form = Start();
        QVERIFY(form);
        const QImage before = form->Area().Canvas().Image().copy();
        Press(*form, Qt::Key_Down);
        Press(*form, Qt::Key_Left, 2);
        QVERIFY(View(*form)->HasMark());
        const QImage onScreen = View(*form)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(onScreen != before.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(form->Area().Canvas().Image(), before);

        form->SaveWork();
        const QString workCopy = folder_->Work() + "a.bmp";
        QCOMPARE(QImage(workCopy).convertToFormat(QImage::Format_BGR888), before);

        PickColor(*form, 4);
        Press(*form, Qt::Key_Space);
        QVERIFY(View(*form)->HasMark());
        form->SaveWork();
        const QImage after = form->Area().Canvas().Image();
        QCOMPARE(QImage(workCopy).convertToFormat(QImage::Format_BGR888), after);
        int changed = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (PixelAt(after, x, y) != PixelAt(before, x, y)) {
                    QCOMPARE(PixelAt(after, x, y), form->Settings().Palette[4]);
                    ++changed;
                }
        QVERIFY(changed > 0);
    }

    // Tab picks the next swatch as a click on it would, Shift+Tab the one before, both wrapping
    // around; they go on from a swatch clicked in between.
    void tabStepsThroughThePalette() {
        auto form = Start();
        QVERIFY(form);
        const std::vector<TColor>& palette = form->Settings().Palette;
        Press(*form, Qt::Key_Tab, 3);
        QCOMPARE(form->CurrentColor(), palette[3]);
        Press(*form, Qt::Key_Backtab, 1, Qt::ShiftModifier);
        QCOMPARE(form->CurrentColor(), palette[2]);
        PickColor(*form, 17);
        Press(*form, Qt::Key_Tab, 3);
        QCOMPARE(form->CurrentColor(), palette[0]);
        Press(*form, Qt::Key_Backtab, 1, Qt::ShiftModifier);
        QCOMPARE(form->CurrentColor(), palette[19]);
        // No region was touched, no mark shown.
        QVERIFY(!View(*form)->HasMark());
    }

    void pageKeysMoveLikeTheArrows_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Page Down") << QStringList{} << Qt::Key_PageDown << "b.bmp";
        QTest::newRow("Page Up wraps") << QStringList{} << Qt::Key_PageUp << "b.bmp";
        QTest::newRow("no arrows, one picture")
            << QStringList{"PICTURE"} << Qt::Key_PageDown << "a.bmp";
    }
    void pageKeysMoveLikeTheArrows() {
        QFETCH(QStringList, arguments);
        QFETCH(Qt::Key, key);
        QFETCH(QString, shown);
        arguments.replaceInStrings("PICTURE", folder_->Templates() + "a.bmp");
        auto form = Start({}, arguments);
        QVERIFY(form);
        PickColor(*form, 6);
        Press(*form, Qt::Key_Right);
        Press(*form, key);
        QCOMPARE(form->CurrentFile(), folder_->Templates() + shown);
        QCOMPARE(form->CurrentColor(), form->Settings().Palette[6]);
    }

    // Moving the mouse hides the mark; the next key shows it where it was, also after a click
    // filled another region meanwhile.
    void mouseMoveHidesTheMark() {
        auto form = Start();
        QVERIFY(form);
        Press(*form, Qt::Key_Right);
        Press(*form, Qt::Key_Right);
        const QImage marked = View(*form)->grab().toImage();
        const QString described = View(*form)->Description();
        QTest::mouseMove(View(*form), QPoint(20, 20));
        QTRY_VERIFY(!View(*form)->HasMark());
        Press(*form, Qt::Key_Down);
        QVERIFY(View(*form)->HasMark());
        QCOMPARE(View(*form)->grab().toImage(), marked);

        QTest::mouseMove(View(*form), QPoint(30, 30));
        QTRY_VERIFY(!View(*form)->HasMark());
        PickColor(*form, 4);
        ClickPicture(*form, CellCentre(*form, Grid, 0, 3));
        Press(*form, Qt::Key_Down);
        QVERIFY(View(*form)->HasMark());
        QCOMPARE(View(*form)->Description(), described);
    }

    // Regions too small to click on purpose are passed over by the arrows; the mouse fills them.
    void tinyRegionsAreSkipped() {
        // Three rooms in a row; the middle one is three pixels wide. As wide as the drawing
        // region, the picture shows at its own width.
        QImage rooms = SolidImage(914, 300, White);
        for (int y = 0; y < rooms.height(); ++y)
            for (const int x : {450, 454})
                SetPixel(rooms, x, y, Black);
        const QString picture = folder_->Path() + "rooms.bmp";
        WriteBmp(picture, rooms);
        auto form = Start({}, {picture});
        QVERIFY(form);
        const TRect r = form->Area().PictureRect();
        const int middle = 452;
        Press(*form, Qt::Key_Left); // the mark shows
        Press(*form, Qt::Key_Left, 3);
        PickColor(*form, 4);
        Press(*form, Qt::Key_Space);
        Press(*form, Qt::Key_Right);
        PickColor(*form, 6);
        Press(*form, Qt::Key_Space);
        const int y = (r.Top + r.Bottom) / 2;
        QCOMPARE(form->Area().Canvas().PixelColor(r.Left + 20, y), form->Settings().Palette[4]);
        QCOMPARE(form->Area().Canvas().PixelColor(r.Right - 20, y), form->Settings().Palette[6]);
        QCOMPARE(form->Area().Canvas().PixelColor(middle, y), White);
        ClickPicture(*form, {middle, y});
        QCOMPARE(form->Area().Canvas().PixelColor(middle, y), form->Settings().Palette[6]);
    }

    // A fill by key is a fill like any other: saved as you go, taken back by Undo.
    void keyFillsFollowEveryRule() {
        auto form = Start("tlacitko_zpet=1\nukladat_prubezne=1\n");
        QVERIFY(form);
        const QImage before = form->Area().Canvas().Image().copy();
        PickColor(*form, 4);
        Press(*form, Qt::Key_Right);
        Press(*form, Qt::Key_Enter, 1, Qt::KeypadModifier);
        const QString workCopy = folder_->Work() + "a.bmp";
        QCOMPARE(QImage(workCopy).convertToFormat(QImage::Format_BGR888),
                 form->Area().Canvas().Image());
        QVERIFY(form->Area().Canvas().Image() != before);
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->Area().Canvas().Image(), before);
    }
};

QTEST_MAIN(TestKeyboardColoring)
#include "test_keyboard_coloring.moc"
