#pragma once

#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>

// A small window that follows the pointer while picking on X11: the pixels around the pointer
// enlarged without smoothing, the centre pixel framed and its #RRGGBB below. It reads only the
// small square it shows, never the whole screen, and takes neither input nor the focus.
class Magnifier : public QWidget {
    Q_OBJECT
public:
    explicit Magnifier(QWidget* window);

    // Shows the pixels around the pointer, given in global coordinates, beside it.
    void ShowAround(QPoint pointer);

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Reads the square around the pointer again; true when it changed.
    bool Grab();

    QPoint pointer_;
    QImage pixels_;
    // The screen under a still pointer can change too: a hover effect, or a window that the
    // magnifier uncovered and that draws itself again.
    QTimer refresh_;
};
