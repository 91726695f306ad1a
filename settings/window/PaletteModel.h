#pragma once

#include "types/TColor.h"

#include <QAbstractListModel>

#include <vector>

// The palette as a list of swatches: each item shows its colour and its number, and says both
// to a screen reader.
class PaletteModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit PaletteModel(QObject* parent = nullptr);

    const std::vector<TColor>& Colors() const { return colors_; }
    void SetColors(std::vector<TColor> colors);
    void SetColor(int index, TColor color);
    void Insert(int index, TColor color);
    void Remove(int index);
    void Move(int from, int to);
    void Resize(int count);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    void ColorsChanged();

private:
    std::vector<TColor> colors_;
};

// "#RRGGBB" of a colour's low 24 bits.
QString HexName(TColor color);
