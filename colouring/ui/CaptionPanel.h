#pragma once

#include "ui/ControlGroup.h"

// A plain coloured panel with a caption at its centre, seen wherever no child covers it.
class CaptionPanel : public ControlGroup {
    Q_OBJECT
public:
    CaptionPanel(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};
