#pragma once

#include "access/ScanCycle.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>
#include <optional>

class RegionFocus;
class PalettePanel;
class QToolButton;
class QWidget;
class ScanFrame;

// One-switch scanning: steps through the palette, the picture's regions, the arrow buttons and the
// other bottom-bar buttons by itself, and acts on the highlighted item when the switch is
// pressed: Space, Enter, or a press of the mouse or a touch anywhere on the window.
class ScanController : public QObject {
    Q_OBJECT
public:
    struct Targets {
        PalettePanel* Palette = nullptr;
        RegionFocus* Focus = nullptr;
        QList<QToolButton*> Arrows;
        QList<QToolButton*> Buttons;
        // What a click on a swatch and on the picture do.
        std::function<void(int entry)> PickColor;
        std::function<void(QPoint picturePoint)> Fill;
    };

    ScanController(int stepMilliseconds, Targets targets, QWidget* window);

    // Highlights the first item and starts stepping; from now on every press on the shown window
    // is the switch.
    void Start();
    // The switch: acts on the highlighted item, then goes on from the next group.
    void Press();
    std::optional<ScanItem> Current() const { return current_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int Count(ScanGroup group) const;
    ScanCounts Counts() const;
    QList<QToolButton*> Shown(const QList<QToolButton*>& buttons) const;
    void Step();
    void MoveTo(std::optional<ScanItem> item);
    void Highlight();

    Targets targets_;
    QWidget* window_;
    ScanFrame* frame_;
    QTimer timer_;
    std::optional<ScanItem> current_;
};
