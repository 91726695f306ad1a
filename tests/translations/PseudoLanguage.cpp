/*
 * Finds texts that bypassed translation by looking for the mark the pseudo-language catalogue puts
 * in each of its texts. A PseudoLanguage must be alive before the window is built, so that its
 * texts come from the catalogue. UnmarkedTexts then walks the window and its descendants, and
 * Check collects what has neither the mark nor the form of data.
 */
#include "PseudoLanguage.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>

PseudoLanguage::PseudoLanguage(const QString& program) {
    const QString path = QStringLiteral(PSEUDO_CATALOGUES "/%1_pseudo.qm").arg(program);
    loaded_ = translator_.load(path) && QCoreApplication::installTranslator(&translator_);
}

// Removing a translator that was never installed does nothing, so a failed load needs no test
// here.
PseudoLanguage::~PseudoLanguage() {
    QCoreApplication::removeTranslator(&translator_);
}

bool IsData(const QString& text) {
    // An absolute path.
    if (text.startsWith(QLatin1Char('/')) && !text.contains(QLatin1Char('\n')))
        return true;
    // The pieces must cover the whole text: "640x480" passes as a size, but "#FF8000 is too dark"
    // fails at "is", because a letter counts only within a size, colour or address. Colour digits
    // must be upper case.
    static const QRegularExpression data(QStringLiteral(
        "^([^\\p{L}]|\\d+x\\d+|#[0-9A-F]{6}|\\b[0-9A-F]{6}\\b|[\\w.-]+@[\\w.-]+|https?://\\S+)*$"));
    return data.match(text).hasMatch();
}

namespace {

void Check(QStringList& unmarked, const QString& where, const QString& text) {
    if (!text.isEmpty() && !text.contains(PseudoMark) && !IsData(text))
        unmarked << where + QStringLiteral(": ") + text;
}

// A submenu is filled as it opens.
void CheckActions(QStringList& unmarked, const QWidget& menu) {
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        // Emitting the signal runs the code that fills the submenu without opening it; its actions
        // are read only afterwards.
        if (QMenu* sub = action->menu())
            emit sub->aboutToShow();
        Check(unmarked, QStringLiteral("item ") + action->objectName(), action->text());
        // Without a tooltip of its own an action returns one made from its text, so one unmarked
        // item can be listed twice.
        Check(unmarked, QStringLiteral("item tooltip ") + action->objectName(), action->toolTip());
        if (action->menu())
            CheckActions(unmarked, *action->menu());
    }
}

// A dialog's standard button (Close, OK) and a tab bar's scroll buttons are named by Qt, and
// translated by Qt's catalogue.
bool QtsOwn(QWidget* widget) {
    if (qobject_cast<QTabBar*>(widget->parentWidget()))
        return true;
    auto* box = qobject_cast<QDialogButtonBox*>(widget->parentWidget());
    auto* button = qobject_cast<QAbstractButton*>(widget);
    return box && button && box->standardButton(button) != QDialogButtonBox::NoButton;
}

} // namespace

QStringList UnmarkedTexts(QWidget& window) {
    QStringList unmarked;
    Check(unmarked, QStringLiteral("title"), window.windowTitle());
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    // findChildren leaves out the window itself, whose own tooltip and accessible texts count too.
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        const QString name = widget->objectName();
        if (auto* label = qobject_cast<QLabel*>(widget))
            Check(unmarked, name, label->text());
        if (QtsOwn(widget))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            Check(unmarked, name, button->text());
        if (auto* menu = qobject_cast<QMenu*>(widget))
            CheckActions(unmarked, *menu);
        Check(unmarked, name + QStringLiteral(" tooltip"), widget->toolTip());
        Check(unmarked, name + QStringLiteral(" accessible name"), widget->accessibleName());
        Check(unmarked, name + QStringLiteral(" description"), widget->accessibleDescription());
    }
    return unmarked;
}
