#pragma once

#include <QWidget>

class AreaBitmap;

// Shows the drawing area's bitmap 1:1 from its top-left corner; where the bitmap does not reach,
// the parent shows through.
class ImageView : public QWidget {
    Q_OBJECT
public:
    ImageView(const AreaBitmap& bitmap, QWidget* parent);

signals:
    void MouseDown(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const AreaBitmap& bitmap_;
};
