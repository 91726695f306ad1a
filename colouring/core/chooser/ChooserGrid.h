#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The picture chooser's grid on a view of a given size: cells of the view's proportions, left
// to right, then top to bottom, in the listing's order. Cell rectangles are in content
// coordinates, the grid scrolled to its top.
struct ChooserGrid {
    int Count = 0;
    int Columns = 1;
    QSize Cell;
    int Gap = 0;
    int Left = 0; // the margin that centres the columns
    QSize View;

    int Rows() const { return (Count + Columns - 1) / Columns; }
    int RowHeight() const { return Cell.height() + Gap; }
    int ContentHeight() const { return Gap + Rows() * RowHeight(); }
    int MaxScroll() const;
    QRect CellRect(int index) const;
    // Whole rows that fit on one screen, at least one.
    int RowsPerScreen() const;
};

ChooserGrid ComputeChooserGrid(QSize view, int count);

// The cells that show, wholly or in part, with the content scrolled down by scrollTop:
// first and one past the last.
struct CellRange {
    int First = 0;
    int End = 0;
    friend bool operator==(const CellRange&, const CellRange&) = default;
};
CellRange VisibleCells(const ChooserGrid& grid, int scrollTop);

// The cell under a point of the content; -1 between cells and past the last.
int CellAt(const ChooserGrid& grid, QPoint content);

enum class ChooserMove { Left, Right, Up, Down, PageUp, PageDown };
// Where the focus goes from cell focus: the arrows stop at the grid's edges, Up and Down keep
// the column where it has a cell, the page keys move by the rows one screen shows.
int MoveChooserFocus(const ChooserGrid& grid, int focus, ChooserMove move);

// The scroll that shows cell index whole, changing scrollTop as little as possible.
int ScrollToShow(const ChooserGrid& grid, int index, int scrollTop);

// Where a picture of this size goes in a cell: as large as fits, its proportions kept, centred.
QRect FitInCell(QSize picture, const QRect& cell);
