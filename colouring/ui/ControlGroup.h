#pragma once

#include <QWidget>

// A plain panel that holds controls; screen readers meet it as a grouping.
class ControlGroup : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};
