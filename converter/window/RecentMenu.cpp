#include "window/RecentMenu.h"

#include "errorbox/ErrorBox.h"
#include "model/DeveloperForms.h"
#include "window/ColorConversion.h"

#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include <utility>

namespace {

constexpr int SwatchSize = 16;

QIcon SwatchIcon(TColor color) {
    QPixmap swatch(SwatchSize, SwatchSize);
    swatch.fill(ToQColor(color));
    QPainter painter(&swatch);
    painter.setPen(Qt::darkGray);
    painter.drawRect(0, 0, SwatchSize - 1, SwatchSize - 1);
    return QIcon(swatch);
}

} // namespace

RecentMenu::RecentMenu(QWidget* window, QMenu* menu, std::function<void(TColor)> take)
    : QObject(window), window_(window),
      //: The context menu's submenu of the colours that were current last.
      submenu_(menu->addMenu(tr("Recent"))), take_(std::move(take)) {
    submenu_->setObjectName(QStringLiteral("Recent1"));
    submenu_->menuAction()->setObjectName(QStringLiteral("Recent1Item"));
    connect(submenu_, &QMenu::aboutToShow, this, &RecentMenu::ShowColors);
}

// The items are made as the submenu opens, from the list as it stands then.
void RecentMenu::ShowColors() {
    submenu_->clear();
    for (const TColor color : colors_.Colors()) {
        QAction* item =
            submenu_->addAction(SwatchIcon(color), FormatColor(DeveloperForm::Html, color));
        connect(item, &QAction::triggered, this,
                [this, color] { RunHandler(window_, [&] { take_(color); }); });
    }
}
