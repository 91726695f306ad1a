#pragma once

#include <QWidget>

// The scanning highlight of a swatch or a button: a thick black and white frame, seen across
// the room on any colour. It lies over its target and lets every press through.
class ScanFrame : public QWidget {
    Q_OBJECT
public:
    explicit ScanFrame(QWidget* parent);

    // Frames the rectangle (in the parent's coordinates) of a child of parent.
    void Frame(QWidget* parent, const QRect& target);

protected:
    void paintEvent(QPaintEvent* event) override;
};
