#pragma once

#include <QImage>
#include <QWidget>

// Shows the drawing area's bitmap 1:1 from its top-left corner; where the bitmap does not reach,
// the parent shows through, caption and all.
class ImageView : public QWidget {
    Q_OBJECT
public:
    // The image must outlive the view; it may change in place.
    ImageView(const QImage& image, QWidget* parent);

    // Repaints the whole view after the image changed, perhaps in size.
    void ShowNewImage();

signals:
    void MouseDown(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Opaque while the bitmap covers the view: then the parent is not painted beneath it first,
    // which at full screen would delay every new picture.
    void UpdateOpacity();

    const QImage& image_;
};
