/*
 * Holds the palette as a vector of colours and offers it to Qt views as a flat list, one row per
 * colour. The changing methods announce a change to the views, alter the vector and close the
 * announcement, which keeps a view's current row in step with the data. They finish with
 * ColorsChanged, one signal for whoever needs the list as a whole. Indexes are not checked in
 * them, so callers must pass rows that exist.
 */
#include "window/PaletteModel.h"

#include "colorparts/ToQColor.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int SwatchSize = 28;

} // namespace

QString HexName(TColor color) {
    return ToQColor(color).name(QColor::HexRgb).toUpper();
}

PaletteModel::PaletteModel(QObject* parent) : QAbstractListModel(parent) {}

void PaletteModel::SetColors(std::vector<TColor> colors) {
    beginResetModel();
    colors_ = std::move(colors);
    endResetModel();
    emit ColorsChanged();
}

void PaletteModel::SetColor(int index, TColor color) {
    colors_[std::size_t(index)] = color;
    emit dataChanged(this->index(index), this->index(index));
    emit ColorsChanged();
}

void PaletteModel::Insert(int index, TColor color) {
    beginInsertRows({}, index, index);
    colors_.insert(colors_.begin() + index, color);
    endInsertRows();
    emit ColorsChanged();
}

void PaletteModel::Remove(int index) {
    beginRemoveRows({}, index, index);
    colors_.erase(colors_.begin() + index);
    endRemoveRows();
    emit ColorsChanged();
}

// from and to must differ, since Qt refuses to move a row onto itself. to is the row the colour
// has afterwards: moving 1 to 3 in A B C D tells Qt 4, then erasing gives A C D and inserting at 3
// gives A C D B.
void PaletteModel::Move(int from, int to) {
    // Qt counts the place to move to before the move.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    const TColor moved = colors_[std::size_t(from)];
    colors_.erase(colors_.begin() + from);
    colors_.insert(colors_.begin() + to, moved);
    endMoveRows();
    emit ColorsChanged();
}

// Adds white colours at the end or cuts colours off it. Qt takes the last row inclusively: going
// from 5 to 8 announces rows 5 to 7.
void PaletteModel::Resize(int count) {
    const int old = int(colors_.size());
    if (count > old) {
        beginInsertRows({}, old, count - 1);
        colors_.resize(std::size_t(count), White);
        endInsertRows();
    } else if (count < old) {
        beginRemoveRows({}, count, old - 1);
        colors_.resize(std::size_t(count));
        endRemoveRows();
    }
    emit ColorsChanged();
}

int PaletteModel::rowCount(const QModelIndex& parent) const {
    // Colours have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(colors_.size());
}

QVariant PaletteModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(colors_.size()))
        return {};
    const TColor color = colors_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return QString::number(index.row() + 1);
    case Qt::DecorationRole: {
        // Outlined, so that a white swatch shows on a white list.
        QPixmap swatch(SwatchSize, SwatchSize);
        swatch.fill(Qt::darkGray);
        QPainter painter(&swatch);
        painter.fillRect(1, 1, SwatchSize - 2, SwatchSize - 2, ToQColor(color));
        return swatch;
    }
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        //: A swatch of the palette: %1 its number, %2 its colour as #RRGGBB.
        return tr("Colour %1: %2").arg(index.row() + 1).arg(HexName(color));
    default:
        return {};
    }
}
