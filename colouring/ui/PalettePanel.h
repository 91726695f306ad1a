#pragma once

#include "palette/PaletteGeometry.h"
#include "types/TColor.h"

#include <QWidget>

#include <functional>

struct SettingsState;

// The palette strip: two columns of swatches and a disc showing the current colour.
class PalettePanel : public QWidget {
    Q_OBJECT
public:
    PalettePanel(const SettingsState& settings, std::function<TColor()> currentColour,
                 QWidget* parent);

    std::int32_t SwatchHeight() const { return swatchHeight_; }
    // Where the swatches and the disc lie at the panel's present size.
    PaletteGeometry Geometry() const;
    // Repaints only the disc, after the current colour changed.
    void DrawCurrentColor();

signals:
    void EntryClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const SettingsState& settings_;
    std::function<TColor()> currentColour_;
    std::int32_t swatchHeight_ = 50;
};
