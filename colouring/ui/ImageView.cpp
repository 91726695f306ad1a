/*
 * Shows a picture through a view that can be zoomed and moved, and turns mouse, wheel and touch
 * input into either a new view or a MouseDown in picture coordinates. View changes go through
 * SetZoom, except on a resize, which goes back to the fitted view itself. Drags and pinches work
 * from the view saved when they began, so rounding does not add up over many small moves. Mouse
 * handlers skip events made from touches, which event() handles, so one tap is not reported twice.
 */
#include "ui/ImageView.h"

#include "regions/PaintFocusMark.h"
#include "ui/PictureViewPaint.h"
#include "ui/TouchEvents.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleHints>
#include <QTouchEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// One notch of a common wheel.
constexpr int WheelNotch = 120;

QPoint Pixel(QPointF position) {
    // Rounding would pick the wrong pixel: 3.7 lies in pixel 3, not 4. A bare cast would move -0.5
    // into pixel 0, where floor gives -1.
    return QPoint(int(std::floor(position.x())), int(std::floor(position.y())));
}

double Distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

ImageView::ImageView(const QImage& image, QWidget* parent)
    : QWidget(parent), image_(image), markWidth_(FocusMarkWidth) {
    setAttribute(Qt::WA_AcceptTouchEvents);
    UpdateOpacity();
}

void ImageView::ShowNewImage() {
    UpdateOpacity();
    update();
}

void ImageView::ShowChanged(const QRect& changed) {
    update(zoom_.OnScreen(changed));
}

void ImageView::ShowChangedNow(const QRect& changed) {
    repaint(zoom_.OnScreen(changed));
}

void ImageView::UpdateOpacity() {
    // Qt may skip the background only while the picture covers the whole view. This depends on
    // both sizes, so it is worked out again after a new image and after a resize.
    setAttribute(Qt::WA_OpaquePaintEvent, image_.rect().contains(rect()));
}

void ImageView::resizeEvent(QResizeEvent*) {
    UpdateOpacity();
    // A resize repaints the whole view anyway.
    const bool zoomed = !zoom_.IsFitted();
    zoom_ = ZoomView::Fitted(size());
    // A drag under way is dropped, because its saved view belongs to the old size.
    pressing_ = false;
    if (zoomed)
        emit ZoomChanged();
}

bool ImageView::CanZoom() const {
    return !rect().isEmpty() && image_.rect().contains(rect());
}

void ImageView::SetZoom(const ZoomView& zoom) {
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    update();
    emit ZoomChanged();
}

void ImageView::ZoomStep(bool in, QPointF about) {
    if (!CanZoom())
        return;
    SetZoom(zoom_.ZoomedAbout(about, in ? ZoomStepUp(zoom_.Scale) : ZoomStepDown(zoom_.Scale)));
}

void ImageView::FitView() {
    pressing_ = false;
    SetZoom(ZoomView::Fitted(size()));
}

void ImageView::ShowPictureRect(const QRect& picture, QPoint point) {
    SetZoom(zoom_.Showing(picture, point));
}

int ImageView::MarkThickness() const {
    // Gives the width in picture pixels, rounded up. A markWidth_ of 3 at scale 2 gives 1.5 and so
    // 2; at scale 8 it gives 0.375 and so 1, never 0.
    return std::max(1, int(std::ceil(markWidth_ / zoom_.Scale)));
}

void ImageView::SetMark(std::vector<QRect> band) {
    // The old mark's area has to be queued before mark_ is replaced, or its traces would stay on
    // the screen.
    update(RegionOf(MarkOnScreen(mark_, zoom_)));
    mark_ = std::move(band);
    update(RegionOf(MarkOnScreen(mark_, zoom_)));
}

void ImageView::ClearMark() {
    SetMark({});
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    PaintPictureView(painter, image_, zoom_, event->region(), MarkOnScreen(mark_, zoom_));
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    if (FromTouch(event))
        return;
    // In the fitted view nothing can be dragged, so a press counts at once. In a zoomed view it
    // may be the start of a drag, and the release decides.
    if (zoom_.IsFitted()) {
        const QPoint p = event->position().toPoint();
        emit MouseDown(p.x(), p.y());
        return;
    }
    // A second button pressed during a drag must not restart it.
    if (pressing_)
        return;
    pressing_ = true;
    dragging_ = false;
    pressedAt_ = event->position();
    pressedView_ = zoom_;
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
    if (!pressing_ || FromTouch(event))
        return;
    // Once a drag, always a drag until the next press: moving back to the starting point does not
    // turn it into a click.
    dragging_ = dragging_ || IsDrag(pressedAt_, event->position());
    if (dragging_)
        SetZoom(pressedView_.Panned(event->position() - pressedAt_));
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
    // With several buttons held, the gesture ends only when the last one is up.
    if (!pressing_ || FromTouch(event) || event->buttons() != Qt::NoButton)
        return;
    pressing_ = false;
    if (!dragging_) {
        // The click counts where the button went down, in the view of that moment, not where it
        // was let go.
        const QPoint p = pressedView_.PictureAt(Pixel(pressedAt_));
        emit MouseDown(p.x(), p.y());
    }
}

void ImageView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier) || !CanZoom()) {
        event->ignore();
        return;
    }
    // Fine wheels send parts of a notch. Four events of 30 add up to 120 and make one step; a
    // remainder waits for the next event.
    wheelAngle_ += event->angleDelta().y();
    for (; wheelAngle_ >= WheelNotch; wheelAngle_ -= WheelNotch)
        ZoomStep(true, event->position());
    for (; wheelAngle_ <= -WheelNotch; wheelAngle_ += WheelNotch)
        ZoomStep(false, event->position());
}

bool ImageView::event(QEvent* event) {
    if (!IsTouchEvent(event))
        return QWidget::event(event);
    Touch(static_cast<QTouchEvent*>(event));
    // Qt sends the rest of a touch only to a widget that accepted its beginning.
    event->accept();
    return true;
}

void ImageView::Touch(QTouchEvent* event) {
    const QList<QEventPoint>& points = event->points();
    if (event->type() == QEvent::TouchBegin) {
        touchView_ = zoom_;
        palm_ = false;
        pinchIds_.clear();
    }
    if (!touch_.Follow(event)) {
        // Stays set until the next TouchBegin, so the rest of this touch is ignored.
        palm_ = true;
        return;
    }
    const TouchTrack& touch = touch_.Track();

    // A palm does nothing: whatever its first fingers did is taken back.
    if (touch.MostPoints >= 3 && !palm_) {
        palm_ = true;
        SetZoom(touchView_);
    }
    if (palm_)
        return;

    std::vector<const QEventPoint*> down;
    // An event also lists the fingers that it reports as lifted; these must not count for a pinch
    // or a pan.
    for (const QEventPoint& point : points)
        if (point.state() != QEventPoint::Released)
            down.push_back(&point);
    if (down.size() == 2 && CanZoom()) {
        const std::vector<int> ids{down[0]->id(), down[1]->id()};
        const QPointF centre = (down[0]->position() + down[1]->position()) / 2;
        const double distance = Distance(down[0]->position(), down[1]->position());
        // A changed pair of fingers starts a new pinch from the current view, so the picture does
        // not jump. A starting distance of 0 is replaced as well, since it is divided by below:
        // from 100 to 150 gives a factor of 1.5.
        if (ids != pinchIds_ || pinchDistance_ <= 0) {
            pinchIds_ = ids;
            pinchCentre_ = centre;
            pinchDistance_ = distance;
            pinchView_ = zoom_;
        } else if (touch.Moved) {
            SetZoom(pinchView_.Pinched(pinchCentre_, centre, distance / pinchDistance_));
        }
    } else if (down.size() == 1 && touch.MostPoints == 1 && touch.Moved && !zoom_.IsFitted()) {
        // Only a touch that never had a second finger pans, so the finger left over from a pinch
        // does not drag the picture.
        SetZoom(touchView_.Panned(down[0]->position() - down[0]->pressPosition()));
    } else {
        pinchIds_.clear();
    }

    if (event->type() != QEvent::TouchEnd)
        return;
    switch (TouchEnded(touch)) {
    case TouchOutcome::Tap: {
        // Uses the view from the beginning of the touch, the one the finger was aimed at.
        const QPoint p = touchView_.PictureAt(Pixel(points.front().pressPosition()));
        emit MouseDown(p.x(), p.y());
        break;
    }
    case TouchOutcome::TwoFingerTap: {
        const auto interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        // 0 means that no earlier tap is waiting. With an interval of 400, taps at 1000 and 1300
        // fit the view; the reset to 0 then makes one at 1500 the first of a new pair.
        if (lastTwoFingerTap_ != 0 && event->timestamp() - lastTwoFingerTap_ <= interval) {
            FitView();
            lastTwoFingerTap_ = 0;
        } else {
            lastTwoFingerTap_ = event->timestamp();
        }
        break;
    }
    case TouchOutcome::Nothing:
        break;
    }
}
