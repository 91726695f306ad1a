#include "window/FieldEdit.h"

#include "model/Fields.h"

#include <QApplication>
#include <QValidator>

namespace {

// Validators may rewrite what the user entered; this one only changes letter case, which keeps
// the length and so the cursor where it was.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        input = UpperCaseLetters(input);
        return Acceptable;
    }
};

} // namespace

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new UpperCaseValidator(this));
}

void FieldEdit::ReplaceText(const QString& text) {
    if (this->text() != text)
        setText(text);
}

void FieldEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const QWidget* next = QApplication::focusWidget();
    if (next && next != this && next->window() == window())
        emit Left();
}
