#pragma once

#include "types/TColor.h"

#include <QWidget>

#include <optional>
#include <vector>

class PaletteModel;
class QListView;
class QPushButton;
class QSpinBox;

// The palette as a strip of swatches: add, change, remove and move colours, set their number,
// or take a ready palette.
class PaletteEditor : public QWidget {
    Q_OBJECT
public:
    explicit PaletteEditor(QWidget* parent = nullptr);

    const std::vector<TColor>& Colors() const;
    // Shows colors without reporting them as an edit.
    void SetColors(std::vector<TColor> colors);
    // The colour the strip's current swatch shows; -1 when none is current.
    int CurrentIndex() const;
    void SetCurrentIndex(int index);

signals:
    void Edited();

protected:
    // Delete, and Ctrl with the left and right arrows, in the strip.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddColor();
    void ChangeColor();
    void RemoveColor();
    void MoveColor(int step);
    void UsePalette(const std::vector<TColor>& colors);
    void UpdateButtons();
    void SetColorCount();
    // The colour dialog, starting at initial; none when cancelled.
    std::optional<TColor> AskColor(TColor initial, const QString& title);

    PaletteModel* model_;
    QListView* strip_;
    QSpinBox* count_;
    QPushButton* change_;
    QPushButton* remove_;
    QPushButton* earlier_;
    QPushButton* later_;
};
