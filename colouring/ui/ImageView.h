#pragma once

#include <QImage>
#include <QWidget>

// Shows the drawing area's bitmap 1:1 from its top-left corner; where the bitmap does not reach,
// the parent shows through.
class ImageView : public QWidget {
    Q_OBJECT
public:
    // The image must outlive the view; it may change in place.
    ImageView(const QImage& image, QWidget* parent);

signals:
    void MouseDown(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const QImage& image_;
};
