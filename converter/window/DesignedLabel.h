#pragma once

#include <QRect>

class QFont;
class QLabel;
class QString;
class QWidget;

// A label with its text at the top left of the designed rectangle, narrowed to fit its width.
QLabel* AddDesignedLabel(QWidget* parent, const char* name, const QString& text,
                         const QRect& geometry, const QFont& font);
