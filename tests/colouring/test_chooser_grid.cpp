// The picture chooser's geometry: cell sizes on the screens children use, which cells show,
// which cell a point hits, where the focus keys go and how the grid scrolls to the focus.

#include "chooser/ChooserGrid.h"

#include <QTest>

// QTest keeps table values by meta type, so the enum is declared as one before focusMoves_data()
// uses it as a column.
Q_DECLARE_METATYPE(ChooserMove)

class TestChooserGrid : public QObject {
    Q_OBJECT
private slots:
    // At least 128 pixels on the short side at 1024 x 768, cells of the screen's proportions,
    // and every column on the screen with the margins equal.
    void cellsFitTheScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("minShortSide");
        QTest::newRow("1024x768") << QSize(1024, 768) << 128;
        QTest::newRow("1280x1024") << QSize(1280, 1024) << 128;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 128;
        QTest::newRow("3840x2160") << QSize(3840, 2160) << 256;
        QTest::newRow("portrait 768x1024") << QSize(768, 1024) << 128;
    }
    void cellsFitTheScreen() {
        QFETCH(QSize, screen);
        QFETCH(int, minShortSide);
        // With 500 pictures the grid is far taller than any of these screens, so the cell size has
        // to come from the screen and not from a grid that happens to fit.
        const ChooserGrid grid = ComputeChooserGrid(screen, 500);
        QVERIFY(std::min(grid.Cell.width(), grid.Cell.height()) >= minShortSide);
        // Cells have whole-pixel sides, so their proportions can only come close to the screen's.
        // At 1024 x 768 a cell of 185 x 138 gives 1.341 against 1.333, well inside the 0.02
        // allowed.
        const double cellShape = double(grid.Cell.width()) / grid.Cell.height();
        const double screenShape = double(screen.width()) / screen.height();
        QVERIFY(qAbs(cellShape - screenShape) < 0.02);
        const QRect first = grid.CellRect(0);
        const QRect lastInRow = grid.CellRect(grid.Columns - 1);
        QVERIFY(first.left() >= grid.Gap);
        // QRect::right() is the last column inside the rectangle, so the right margin is width - 1
        // - right. The two margins may differ by one pixel, because an odd number of spare pixels
        // cannot be halved.
        QVERIFY(qAbs(first.left() - (screen.width() - 1 - lastInRow.right())) <= 1);
        // bottom() is also inclusive, hence the + 1. The index Columns is the first cell of the
        // second row, so this fixes the vertical gap at the same Gap.
        QCOMPARE(grid.CellRect(grid.Columns).top(), first.bottom() + 1 + grid.Gap);
        // The rows counted must fit whole, with one more gap besides their own. At 1024 x 768 four
        // rows take 4 * 154 + 16 = 632 pixels, while five would need 786.
        QVERIFY(grid.RowsPerScreen() * grid.RowHeight() + grid.Gap <= screen.height());
    }

    void visibleCells_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("scrollRows");
        QTest::addColumn<int>("extra"); // pixels past the whole rows scrolled
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("end");
        // 1024 x 768: 5 columns, cells 185 x 138, rows 154 high: a screen shows 4.9 rows.
        QTest::newRow("top") << 500 << 0 << 0 << 0 << 25;
        // Scrolled by 154, the view starts exactly where row 0 has ended, so the range begins at
        // cell 5 and not at 0.
        QTest::newRow("one row down") << 500 << 1 << 0 << 5 << 30;
        // The view covers 234 to 1001. Row 1 is still partly visible at the top and row 6 has
        // begun at the bottom, so six rows show, cells 5 to 34.
        QTest::newRow("half a row") << 500 << 1 << 80 << 5 << 35;
        QTest::newRow("fewer than a screen") << 7 << 0 << 0 << 0 << 7;
        QTest::newRow("none") << 0 << 0 << 0 << 0 << 0;
    }
    void visibleCells() {
        QFETCH(int, count);
        QFETCH(int, scrollRows);
        QFETCH(int, extra);
        QFETCH(int, first);
        QFETCH(int, end);
        const ChooserGrid grid = ComputeChooserGrid({1024, 768}, count);
        QCOMPARE(grid.Columns, 5);
        const CellRange range = VisibleCells(grid, scrollRows * grid.RowHeight() + extra);
        // The end is exclusive, and it stops at the count: 7 pictures give {0, 7} although the
        // screen has room for more, and no pictures give {0, 0}.
        QCOMPARE(range, (CellRange{first, end}));
        // Every cell outside the range lies off the screen, every one inside on it.
        const int scroll = scrollRows * grid.RowHeight() + extra;
        // CellRect() gives places in the whole unscrolled grid, so the view is moved down by the
        // scroll instead of the cells being moved up.
        const QRect view(0, scroll, 1024, 768);
        for (int i = 0; i < count; ++i)
            QCOMPARE(grid.CellRect(i).intersects(view), i >= first && i < end);
    }

    void cellAtPoint_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("cell");
        const ChooserGrid grid = ComputeChooserGrid({1024, 768}, 12);
        QTest::newRow("first cell's corner") << grid.CellRect(0).topLeft() << 0;
        QTest::newRow("middle of the seventh") << grid.CellRect(6).center() << 6;
        QTest::newRow("last cell's far corner") << grid.CellRect(11).bottomRight() << 11;
        // topRight() is still a pixel of cell 0, so one step further right is the first pixel of
        // the gap.
        QTest::newRow("the gap between two") << grid.CellRect(0).topRight() + QPoint(1, 0) << -1;
        QTest::newRow("the left margin") << QPoint(grid.Left - 1, grid.CellRect(0).top()) << -1;
        QTest::newRow("above the first row") << QPoint(grid.CellRect(0).left(), 0) << -1;
        // Twelve cells leave two in the last row. A step of 200 pixels from the middle of cell 11
        // lands where cell 12 would be, so CellAt() has to check the count as well as the
        // geometry.
        QTest::newRow("past the last cell") << grid.CellRect(11).center() + QPoint(200, 0) << -1;
        QTest::newRow("below the last row") << grid.CellRect(10).center() + QPoint(0, 200) << -1;
    }
    void cellAtPoint() {
        QFETCH(QPoint, point);
        QFETCH(int, cell);
        QCOMPARE(CellAt(ComputeChooserGrid({1024, 768}, 12), point), cell);
    }

    // 23 cells in 5 columns: the last row holds 20, 21, 22; a screen holds 4 rows.
    void focusMoves_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<ChooserMove>("move");
        QTest::addColumn<int>("to");
        QTest::newRow("right") << 6 << ChooserMove::Right << 7;
        QTest::newRow("right wraps to the next row") << 4 << ChooserMove::Right << 5;
        QTest::newRow("right stops at the last") << 22 << ChooserMove::Right << 22;
        QTest::newRow("left stops at the first") << 0 << ChooserMove::Left << 0;
        QTest::newRow("left goes back a row") << 5 << ChooserMove::Left << 4;
        QTest::newRow("down keeps the column") << 7 << ChooserMove::Down << 12;
        // 18 + 5 = 23 does not exist, but there is a row below, so the focus goes to the last
        // cell, 22. From 21 there is no row below and it must not slide to 22.
        QTest::newRow("down into the short row's gap") << 18 << ChooserMove::Down << 22;
        QTest::newRow("down from the last row stays") << 21 << ChooserMove::Down << 21;
        QTest::newRow("up keeps the column") << 12 << ChooserMove::Up << 7;
        QTest::newRow("up from the first row stays") << 3 << ChooserMove::Up << 3;
        QTest::newRow("page down") << 1 << ChooserMove::PageDown << 21;
        QTest::newRow("page down past the end") << 8 << ChooserMove::PageDown << 22;
        // A page is 4 rows of 5 cells, so 21 - 20 = 1. From 13 the same step would give -7, and
        // the focus stops in the first row with its column kept, at 3.
        QTest::newRow("page up") << 21 << ChooserMove::PageUp << 1;
        QTest::newRow("page up past the top") << 13 << ChooserMove::PageUp << 3;
    }
    void focusMoves() {
        QFETCH(int, from);
        QFETCH(ChooserMove, move);
        QFETCH(int, to);
        const ChooserGrid grid = ComputeChooserGrid({1024, 768}, 23);
        QCOMPARE(grid.Columns, 5);
        QCOMPARE(grid.RowsPerScreen(), 4);
        QCOMPARE(MoveChooserFocus(grid, from, move), to);
    }

    // The focused cell always shows whole, the scroll moving no more than it must.
    void scrollFollowsTheFocus() {
        const ChooserGrid grid = ComputeChooserGrid({1024, 768}, 500);
        int scroll = 0;
        // The scroll carries over from one step to the next: down through rows 4, 5 and 8, a jump
        // to the last row, 99, then back up through row 50 to the top.
        for (int index : {0, 24, 25, 40, 499, 250, 0}) {
            const int before = scroll;
            scroll = ScrollToShow(grid, index, scroll);
            const QRect cell = grid.CellRect(index).translated(0, -scroll);
            QVERIFY2(cell.top() >= 0 && cell.bottom() < 768, qPrintable(QString::number(index)));
            // A cell that was already whole under the previous scroll must leave the scroll
            // exactly as it was.
            if (grid.CellRect(index).translated(0, -before).top() >= 0 &&
                grid.CellRect(index).translated(0, -before).bottom() < 768)
                QCOMPARE(scroll, before);
        }
        // Showing the last cell scrolls as far as the grid allows, and a grid of three cells,
        // which fits on the screen, does not scroll at all.
        QCOMPARE(ScrollToShow(grid, 499, 0), grid.MaxScroll());
        QCOMPARE(ScrollToShow(ComputeChooserGrid({1024, 768}, 3), 2, 0), 0);
    }

    void thumbnailsKeepTheirProportions_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("placed");
        const QRect cell(10, 20, 200, 150);
        QTest::newRow("same shape") << QSize(800, 600) << cell;
        // The scale is the smaller of 200 / 400 and 150 / 100, so the picture becomes 200 x 50 and
        // its top is 20 + (150 - 50) / 2 = 70.
        QTest::newRow("wide") << QSize(400, 100) << QRect(10, 70, 200, 50);
        QTest::newRow("tall") << QSize(100, 300) << QRect(85, 20, 50, 150);
        QTest::newRow("tiny, grown") << QSize(4, 3) << cell;
        // Scaled by 200 / 10000 the height would round to nothing, so it is held at one pixel,
        // placed at 20 + 149 / 2 = 94 in whole numbers.
        QTest::newRow("a line stays a pixel") << QSize(10000, 1) << QRect(10, 94, 200, 1);
        QTest::newRow("empty") << QSize(0, 0) << QRect();
    }
    void thumbnailsKeepTheirProportions() {
        QFETCH(QSize, picture);
        QFETCH(QRect, placed);
        QCOMPARE(FitInCell(picture, QRect(10, 20, 200, 150)), placed);
    }
};

QTEST_APPLESS_MAIN(TestChooserGrid)
#include "test_chooser_grid.moc"
