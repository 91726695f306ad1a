#pragma once

#include <QWidget>

// A plain coloured panel with a caption at its centre, seen wherever no child covers it.
class CaptionPanel : public QWidget {
public:
    CaptionPanel(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};
