/*
 * Builds the rows of the settings window: a control, then its explanation indented beneath.
 * Widgets are made without a parent and get one through the layout they are added to.
 */
#include "window/OptionRows.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int ExplanationIndent = 24;

} // namespace

QWidget* Explanation(const QString& text, QWidget* control) {
    auto* label = new QLabel(text);
    // Built from the control's name, so the control must be named before this is called.
    label->setObjectName(control->objectName() + QStringLiteral("Explanation"));
    label->setWordWrap(true);
    label->setContentsMargins(ExplanationIndent, 0, 0, 6);
    label->setForegroundRole(QPalette::PlaceholderText);
    control->setAccessibleDescription(text);
    return label;
}

QCheckBox* AddSwitch(QVBoxLayout* layout, const QString& objectName, const QString& text,
                     const QString& explanation) {
    auto* box = new QCheckBox(text);
    box->setObjectName(objectName);
    // The ampersand only marks the shortcut letter, so "&Undo" is announced as "Undo".
    box->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    layout->addWidget(box);
    layout->addWidget(Explanation(explanation, box));
    return box;
}

QSpinBox* AddNumber(QVBoxLayout* layout, const QString& objectName, const QString& label,
                    const QString& explanation, int minimum, int maximum) {
    auto* spin = new QSpinBox;
    spin->setObjectName(objectName);
    spin->setRange(minimum, maximum);
    spin->setAccessibleName(QString(label).remove(QLatin1Char('&')));
    auto* caption = new QLabel(label);
    caption->setObjectName(objectName + QStringLiteral("Label"));
    // Lets the shortcut letter in the caption move the focus to the spin box, which has no text of
    // its own for one.
    caption->setBuddy(spin);
    auto* row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(spin);
    row->addStretch();
    layout->addLayout(row);
    layout->addWidget(Explanation(explanation, spin));
    return spin;
}
