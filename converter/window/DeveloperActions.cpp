#include "window/DeveloperActions.h"

#include "errorbox/ErrorBox.h"
#include "model/ColorText.h"
#include "window/ScreenPicker.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QToolTip>
#include <QWidget>

#include <utility>

namespace {

// What each "Copy as" item calls its form.
QString FormLabel(DeveloperForm form) {
    switch (form) {
    case DeveloperForm::Html:
        return QStringLiteral("HTML");
    case DeveloperForm::CssRgb:
    case DeveloperForm::CssHsl:
        return QStringLiteral("CSS");
    case DeveloperForm::QtColor:
        return QStringLiteral("Qt");
    case DeveloperForm::Win32Rgb:
        return QStringLiteral("Win32");
    case DeveloperForm::ColorRef:
        return QStringLiteral("COLORREF");
    case DeveloperForm::Delphi:
        return QStringLiteral("Delphi");
    case DeveloperForm::Index:
        return QStringLiteral("Index c.");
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
    pickFromScreen1_ = AddItem(window_, menu, "PickFromScreen1", QStringLiteral("Pick from screen"),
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
        ShowProblem(QStringLiteral("Pick from screen: ") + problem);
    });
}

void DeveloperActions::ShowPickAvailability() {
    pickFromScreen1_->setEnabled(picker_->Unavailable().isEmpty());
    pickFromScreen1_->setToolTip(picker_->Unavailable());
}

// The items name the colour shown when the menu opens, in each form.
void DeveloperActions::AddCopyMenu(QMenu* menu) {
    QMenu* copyAs = menu->addMenu(QStringLiteral("Copy as"));
    copyAs->setObjectName(QStringLiteral("CopyAs1"));
    copyAs->menuAction()->setObjectName(QStringLiteral("CopyAs1Item"));
    for (const DeveloperForm form : AllDeveloperForms) {
        QAction* item = copyAs->addAction(QString());
        connect(item, &QAction::triggered, this,
                [this, form] { RunHandler(window_, [&] { CopyAs(form); }); });
    }
    connect(copyAs, &QMenu::aboutToShow, this, [this, copyAs] {
        const TColor color = shown_();
        for (std::size_t i = 0; i < AllDeveloperForms.size(); ++i) {
            const DeveloperForm form = AllDeveloperForms[i];
            copyAs->actions()[qsizetype(i)]->setText(FormLabel(form) + QStringLiteral(": ") +
                                                     FormatColor(form, color));
        }
    });
}

void DeveloperActions::AddPasteItem(QMenu* menu) {
    QAction* paste = AddItem(window_, menu, "PasteColor1", QStringLiteral("Paste colour"),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    connect(paste, &QAction::triggered, this,
            [this] { RunHandler(window_, [this] { PasteColor(); }); });
}

void DeveloperActions::CopyAs(DeveloperForm form) {
    QGuiApplication::clipboard()->setText(FormatColor(form, shown_()));
}

void DeveloperActions::PasteColor() {
    const ColorTextResult read = ParseColorText(QGuiApplication::clipboard()->text());
    if (read.Color)
        take_(*read.Color);
    else
        ShowProblem(QStringLiteral("Paste colour: ") + read.Problem);
}

void DeveloperActions::ShowProblem(const QString& problem) {
    QToolTip::showText(QCursor::pos(), problem, window_);
}
