#include "chooser/ChooserGrid.h"

#include <algorithm>

namespace {

constexpr int Gap = 16;
// Cells are at least this wide, and about an eighth of a wide screen, so that a child can tell
// the pictures apart and hit them with a finger.
constexpr int MinCellWidth = 160;
constexpr int ScreenEighths = 8;

} // namespace

ChooserGrid ComputeChooserGrid(QSize view, int count) {
    ChooserGrid grid;
    grid.Count = std::max(0, count);
    grid.View = view;
    grid.Gap = Gap;
    const int width = std::max(1, view.width());
    const int height = std::max(1, view.height());
    const int wanted = std::max(MinCellWidth, width / ScreenEighths);
    grid.Columns = std::max(1, (width - Gap) / (wanted + Gap));
    const int cellWidth = std::max(1, (width - Gap) / grid.Columns - Gap);
    const int cellHeight = std::max(1, int(qint64(cellWidth) * height / width));
    grid.Cell = QSize(cellWidth, cellHeight);
    grid.Left = (width - grid.Columns * (cellWidth + Gap) + Gap) / 2;
    return grid;
}

int ChooserGrid::MaxScroll() const {
    return std::max(0, ContentHeight() - View.height());
}

QRect ChooserGrid::CellRect(int index) const {
    const int row = index / Columns;
    const int column = index % Columns;
    return QRect(Left + column * (Cell.width() + Gap), Gap + row * RowHeight(), Cell.width(),
                 Cell.height());
}

int ChooserGrid::RowsPerScreen() const {
    return std::max(1, (View.height() - Gap) / RowHeight());
}

CellRange VisibleCells(const ChooserGrid& grid, int scrollTop) {
    if (grid.Count == 0)
        return {};
    // A row ends a gap before the next one starts.
    const int firstRow = std::max(0, scrollTop) / grid.RowHeight();
    const int bottom = scrollTop + grid.View.height();
    const int endRow = std::max(0, (bottom - grid.Gap + grid.RowHeight() - 1) / grid.RowHeight());
    const int first = std::min(grid.Count, firstRow * grid.Columns);
    const int end = std::min(grid.Count, endRow * grid.Columns);
    return {first, std::max(first, end)};
}

int CellAt(const ChooserGrid& grid, QPoint content) {
    if (content.x() < grid.Left || content.y() < grid.Gap)
        return -1;
    const int column = (content.x() - grid.Left) / (grid.Cell.width() + grid.Gap);
    const int row = (content.y() - grid.Gap) / grid.RowHeight();
    if (column >= grid.Columns)
        return -1;
    const int index = row * grid.Columns + column;
    if (index >= grid.Count || !grid.CellRect(index).contains(content))
        return -1;
    return index;
}

int MoveChooserFocus(const ChooserGrid& grid, int focus, ChooserMove move) {
    if (grid.Count == 0)
        return -1;
    const int last = grid.Count - 1;
    focus = std::clamp(focus, 0, last);
    const int page = grid.RowsPerScreen() * grid.Columns;
    switch (move) {
    case ChooserMove::Left:
        return std::max(0, focus - 1);
    case ChooserMove::Right:
        return std::min(last, focus + 1);
    case ChooserMove::Up:
        return focus >= grid.Columns ? focus - grid.Columns : focus;
    case ChooserMove::Down:
        // The last row may be short: Down from above its gap goes to its last cell.
        if (focus / grid.Columns == last / grid.Columns)
            return focus;
        return std::min(last, focus + grid.Columns);
    case ChooserMove::PageUp:
        return focus >= page ? focus - page : focus % grid.Columns;
    case ChooserMove::PageDown:
        if (focus + page <= last)
            return focus + page;
        return std::min(last, (last / grid.Columns) * grid.Columns + focus % grid.Columns);
    }
    return focus;
}

int ScrollToShow(const ChooserGrid& grid, int index, int scrollTop) {
    if (index < 0 || index >= grid.Count)
        return std::clamp(scrollTop, 0, grid.MaxScroll());
    const QRect cell = grid.CellRect(index);
    int scroll = scrollTop;
    if (cell.top() - grid.Gap < scroll)
        scroll = cell.top() - grid.Gap;
    else if (cell.bottom() + 1 + grid.Gap > scroll + grid.View.height())
        scroll = cell.bottom() + 1 + grid.Gap - grid.View.height();
    return std::clamp(scroll, 0, grid.MaxScroll());
}

QRect FitInCell(QSize picture, const QRect& cell) {
    if (picture.isEmpty() || cell.isEmpty())
        return {};
    const QSize fitted = picture.scaled(cell.size(), Qt::KeepAspectRatio);
    const QSize size(std::max(1, fitted.width()), std::max(1, fitted.height()));
    return QRect(cell.left() + (cell.width() - size.width()) / 2,
                 cell.top() + (cell.height() - size.height()) / 2, size.width(), size.height());
}
