#pragma once

#include "linefile/Settings.h"

#include <QImage>
#include <QSize>
#include <QWidget>

// Pinsola's palette panel as it would show on a screen of the given size, drawn by Pinsola's own
// panel painting and scaled down to fit.
class PalettePreview : public QWidget {
    Q_OBJECT
public:
    explicit PalettePreview(QSize screen, QWidget* parent = nullptr);

    void Show(const SettingsState& settings);
    // The panel at its full size on the screen.
    QImage Panel() const { return panel_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage panel_;
};
