#pragma once

#include "palette/PaletteGeometry.h"
#include "types/TColor.h"
#include "ui/TouchEvents.h"

#include <QWidget>

#include <functional>

class QTouchEvent;
struct SettingsState;

// The palette strip: two columns of swatches and a disc showing the current colour.
class PalettePanel : public QWidget {
    Q_OBJECT
public:
    PalettePanel(const SettingsState& settings, std::function<TColor()> currentColor,
                 QWidget* parent);

    // Where the swatches and the disc lie at the panel's present size.
    PaletteGeometry Geometry() const;
    // Repaints only the disc, after the current colour changed.
    void DrawCurrentColor();
    // How many swatches show at the panel's present size: the palette's rows, except those cut
    // off below the panel.
    int ShownCount() const;
    TColor Entry(int index) const;
    TColor CurrentColor() const { return currentColor_(); }
    // Picks the swatch as a click on it does.
    void PickEntry(int index) { emit EntryClicked(index); }

signals:
    void EntryClicked(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Touch(QTouchEvent* event);

    const SettingsState& settings_;
    std::function<TColor()> currentColor_;
    std::int32_t swatchHeight_ = 50;
    TouchFollower touch_;
};
