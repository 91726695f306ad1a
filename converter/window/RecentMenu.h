#pragma once

#include "model/RecentColors.h"

#include <QObject>

#include <functional>

class QMenu;
class QWidget;

// The context menu's "Recent" submenu: the last colours that became current, newest first, each
// shown as a swatch and its #RRGGBB. Choosing one hands it to take.
class RecentMenu : public QObject {
    Q_OBJECT
public:
    RecentMenu(QWidget* window, QMenu* menu, std::function<void(TColor)> take);

    void Remember(TColor color) { colors_.Remember(color); }

private:
    void ShowColors();

    QWidget* window_;
    QMenu* submenu_;
    std::function<void(TColor)> take_;
    RecentColors colors_;
};
