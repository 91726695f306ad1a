#include "window/DeveloperActions.h"

#include "errorbox/ErrorBox.h"
#include "model/ColorText.h"
#include "model/NearestCssName.h"
#include "window/ScreenPicker.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QToolTip>
#include <QWidget>

#include <utility>
#include <vector>

namespace {

// What each "Copy as" item calls its form. All but "Index c." are technical names.
QString FormLabel(DeveloperForm form) {
    switch (form) {
    case DeveloperForm::Html:
        return DeveloperActions::tr("HTML");
    case DeveloperForm::CssRgb:
    case DeveloperForm::CssHsl:
        return DeveloperActions::tr("CSS");
    case DeveloperForm::QtColor:
        return DeveloperActions::tr("Qt");
    case DeveloperForm::Win32Rgb:
        return DeveloperActions::tr("Win32");
    case DeveloperForm::ColorRef:
        return DeveloperActions::tr("COLORREF");
    case DeveloperForm::Delphi:
        return DeveloperActions::tr("Delphi");
    case DeveloperForm::Index:
        //: The colour as a palette index ("Index c." as in the window).
        return DeveloperActions::tr("Index c.");
    }
    return {};
}

QAction* AddItem(QWidget* window, QMenu* menu, const char* name, const QString& text,
                 const QKeySequence& shortcut) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    // In the window too, so that the shortcut works while the menu is closed.
    window->addAction(action);
    return action;
}

} // namespace

DeveloperActions::DeveloperActions(QWidget* window, QMenu* menu, std::function<TColor()> shown,
                                   std::function<void(TColor)> take)
    : QObject(window), window_(window), shown_(std::move(shown)), take_(std::move(take)) {
    menu->addSeparator();
    menu->setToolTipsVisible(true);
    AddPickItem(menu);
    AddCopyMenu(menu);
    AddPasteItem(menu);
}

void DeveloperActions::AddPickItem(QMenu* menu) {
    pickFromScreen1_ = AddItem(window_, menu, "PickFromScreen1", tr("Pick from screen"),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    picker_ = MakeScreenPicker(window_);
    picker_->setObjectName(QStringLiteral("ScreenPicker"));
    ShowPickAvailability();
    connect(picker_, &ScreenPicker::AvailabilityChanged, this,
            &DeveloperActions::ShowPickAvailability);
    connect(pickFromScreen1_, &QAction::triggered, this,
            [this] { RunHandler(window_, [this] { picker_->Start(); }); });
    connect(picker_, &ScreenPicker::Picked, this,
            [this](TColor color) { RunHandler(window_, [&] { take_(color); }); });
    connect(picker_, &ScreenPicker::Failed, this, [this](const QString& problem) {
        //: Shown as a tooltip when a pick fails, followed by what went wrong.
        ShowProblem(tr("Pick from screen: %1").arg(problem));
    });
}

void DeveloperActions::ShowPickAvailability() {
    pickFromScreen1_->setEnabled(picker_->Unavailable().isEmpty());
    pickFromScreen1_->setToolTip(picker_->Unavailable());
}

// The items name the colour shown when the menu opens, in each form.
void DeveloperActions::AddCopyMenu(QMenu* menu) {
    QMenu* copyAs = menu->addMenu(tr("Copy as"));
    copyAs->setObjectName(QStringLiteral("CopyAs1"));
    copyAs->menuAction()->setObjectName(QStringLiteral("CopyAs1Item"));
    std::vector<std::pair<QAction*, DeveloperForm>> items;
    QAction* nameItem = nullptr;
    for (const DeveloperForm form : AllDeveloperForms) {
        QAction* item = copyAs->addAction(QString());
        items.emplace_back(item, form);
        connect(item, &QAction::triggered, this,
                [this, form] { RunHandler(window_, [&] { CopyAs(form); }); });
        // The name joins CSS's own forms.
        if (form == DeveloperForm::CssHsl) {
            nameItem = copyAs->addAction(QString());
            nameItem->setObjectName(QStringLiteral("CopyCssName1"));
            connect(nameItem, &QAction::triggered, this,
                    [this] { RunHandler(window_, [this] { CopyCssName(); }); });
        }
    }
    connect(copyAs, &QMenu::aboutToShow, this, [this, items, nameItem] {
        const TColor color = shown_();
        for (const auto& [item, form] : items)
            //: A "Copy as" item: the form's name and the colour in that form, "HTML: #FF8000".
            item->setText(tr("%1: %2").arg(FormLabel(form), FormatColor(form, color)));
        const CssNameMatch name = NearestCssName(color);
        //: A "Copy as" item: the colour's own CSS name.
        const QString own = tr("CSS name: %1");
        //: A "Copy as" item: the CSS name nearest the colour, which has none of its own.
        const QString nearest = tr("CSS name (nearest): %1");
        nameItem->setText((name.Exact ? own : nearest).arg(name.Name));
    });
}

void DeveloperActions::CopyCssName() {
    QGuiApplication::clipboard()->setText(NearestCssName(shown_()).Name);
}

void DeveloperActions::AddPasteItem(QMenu* menu) {
    QAction* paste = AddItem(window_, menu, "PasteColor1", tr("Paste colour"),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    connect(paste, &QAction::triggered, this,
            [this] { RunHandler(window_, [this] { PasteColor(); }); });
}

void DeveloperActions::CopyAs(DeveloperForm form) {
    QGuiApplication::clipboard()->setText(FormatColor(form, shown_()));
}

// A colour read with a value clamped is taken, and the tooltip says what was clamped.
void DeveloperActions::PasteColor() {
    const ColorTextResult read = ParseColorText(QGuiApplication::clipboard()->text());
    if (read.Color)
        take_(*read.Color);
    const QString said = read.Color ? read.Note : read.Problem;
    if (!said.isEmpty())
        //: Shown as a tooltip after a paste, followed by what was clamped or wrong.
        ShowProblem(tr("Paste colour: %1").arg(said));
}

void DeveloperActions::ShowProblem(const QString& problem) {
    QToolTip::showText(QCursor::pos(), problem, window_);
}
