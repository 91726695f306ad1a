#pragma once

#include <QLineEdit>

// A line edit that turns letters into upper case as they are typed or pasted, tells when the
// focus moves from it to another control of its window, and lets the program write its text
// without disturbing it when nothing changes.
class FieldEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FieldEdit(QWidget* parent = nullptr);

    // Replaces the text only when it differs, exactly and case-sensitively.
    void ReplaceText(const QString& text);

signals:
    // The focus went to another control of the same window. Switching to another window or
    // program, or opening a menu, does not count.
    void Left();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};
