#pragma once

#include <QString>

class QCheckBox;
class QFormLayout;
class QSpinBox;
class QVBoxLayout;
class QWidget;

// A switch with the sentence that explains it beneath, its accessible description too.
QCheckBox* AddSwitch(QVBoxLayout* layout, const QString& objectName, const QString& text,
                     const QString& explanation);

// A number with its label, its range and the sentence that explains it beneath.
QSpinBox* AddNumber(QVBoxLayout* layout, const QString& objectName, const QString& label,
                    const QString& explanation, int minimum, int maximum);

// The explaining sentence under a control: wrapped, in the window's secondary text colour.
QWidget* Explanation(const QString& text, QWidget* control);
