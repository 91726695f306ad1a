#pragma once

#include "ui/TouchEvents.h"
#include "zoom/ZoomView.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

class QTouchEvent;

// Shows the drawing area's bitmap 1:1 from its top-left corner; where the bitmap does not reach,
// the parent shows through, caption and all. Zoomed (Ctrl+wheel, a pinch, or the window's keys),
// it magnifies the bitmap, and a drag pans it. It draws the keyboard's focus mark on top, on
// screen only.
class ImageView : public QWidget {
    Q_OBJECT
public:
    // The image must outlive the view; it may change in place.
    ImageView(const QImage& image, QWidget* parent);

    // Repaints the whole view after the image changed, perhaps in size.
    void ShowNewImage();
    // Repaints the picture pixels of changed: soon, or before returning.
    void ShowChanged(const QRect& changed);
    void ShowChangedNow(const QRect& changed);

    const ZoomView& Zoom() const { return zoom_; }
    // Only a bitmap that covers the view zooms.
    bool CanZoom() const;
    // One step of the + and - keys about a point of the view.
    void ZoomStep(bool in, QPointF about);
    // Back to the fitted view, 1:1.
    void FitView();
    // Pans as little as brings the picture rectangle into view (or point to its centre).
    void ShowPictureRect(const QRect& picture, QPoint point);

    // The focus mark's band, in picture pixels, as thick as MarkThickness() says, or none.
    void SetMark(std::vector<QRect> band);
    void ClearMark();
    bool HasMark() const { return !mark_.empty(); }
    // Picture pixels that make the mark as thick on screen as asked at this zoom.
    int MarkThickness() const;
    void SetMarkWidth(int screenPixels) { markWidth_ = screenPixels; }

    // What a screen reader hears of the picture, asked when it asks.
    void SetDescriber(std::function<QString()> describe) { describe_ = std::move(describe); }
    QString Description() const { return describe_ ? describe_() : QString(); }

signals:
    // A press, click or tap that fills: the picture pixel under it.
    void MouseDown(int x, int y);
    void ZoomChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Opaque while the bitmap covers the view: then the parent is not painted beneath it first,
    // which at full screen would delay every new picture.
    void UpdateOpacity();
    void SetZoom(const ZoomView& zoom);
    void Touch(QTouchEvent* event);

    const QImage& image_;
    ZoomView zoom_;
    std::vector<QRect> mark_;
    int markWidth_;
    std::function<QString()> describe_;

    // A press while zoomed: where it began and the view then; it fills on release unless it
    // became a drag.
    bool pressing_ = false;
    bool dragging_ = false;
    QPointF pressedAt_;
    ZoomView pressedView_;
    int wheelAngle_ = 0;

    // The touch under way, from its first finger down to its last one up.
    TouchFollower touch_;
    ZoomView touchView_;
    bool palm_ = false;
    // The two fingers of a pinch as it began.
    std::vector<int> pinchIds_;
    QPointF pinchCentre_;
    double pinchDistance_ = 0;
    ZoomView pinchView_;
    quint64 lastTwoFingerTap_ = 0;
};
