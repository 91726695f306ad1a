/*
 * Keeps a mark on one area of the picture and has the view draw it. The area map and the reading
 * order are found on first use and dropped together when the picture changes, since marked_ is an
 * index into that map. A shown mark therefore always has a marked area, and across a change of
 * pixels it is carried over as an anchor point, then looked up in the new map. Showing, stepping
 * and marking all end in ShowMark, which updates the view and announces the new description.
 */
#include "ui/AreaFocus.h"

#include "access/PictureDescription.h"
#include "areas/MarkBand.h"
#include "areas/PaintFocusMark.h"
#include "drawing/DrawingArea.h"
#include "ui/ImageView.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWindow>

#include <algorithm>
#include <utility>

AreaFocus::AreaFocus(const DrawingArea& area, ImageView* view)
    : QObject(view), area_(area), view_(view) {
    // The band's thickness follows the zoom; where the user zooms or pans to stays theirs.
    connect(view_, &ImageView::ZoomChanged, this, [this] {
        // While the mark shows, map_ and marked_ are both set, so they can be dereferenced here.
        if (shown_)
            view_->SetMark(MarkBand(*map_, *marked_, view_->MarkThickness()));
    });
    // Installed on the application, the filter sees the events of every object, so eventFilter has
    // to pick out the window's own.
    QCoreApplication::instance()->installEventFilter(this);
}

const AreaMap& AreaFocus::Areas() {
    if (!map_)
        map_ = AreaMap::Find(area_.Canvas().Image(), area_.PictureRect());
    return *map_;
}

const std::vector<int>& AreaFocus::ReadingOrder() {
    if (!order_)
        order_ = AreasInReadingOrder(Areas().Areas());
    return *order_;
}

bool AreaFocus::Show() {
    const AreaMap& map = Areas();
    // After a change of pixels while hidden only the anchor is left; it may now lie in no listed
    // area, and then the centre decides.
    if (!marked_ && keptAnchor_)
        marked_ = map.AreaAt(*keptAnchor_);
    keptAnchor_.reset();
    if (!marked_ || *marked_ >= map.Count()) {
        const TRect& r = area_.PictureRect();
        // Summed in 64 bits so that two large coordinates cannot overflow.
        const QPoint centre((qint64(r.Left) + r.Right) / 2, (qint64(r.Top) + r.Bottom) / 2);
        marked_ = AreaNearest(map.Areas(), centre);
    }
    if (!marked_)
        return false;
    shown_ = true;
    pointer_ = QCursor::pos();
    ShowMark();
    return true;
}

void AreaFocus::Step(AreaStep step) {
    // The first press only brings the mark back; it moves from the second on.
    if (!shown_) {
        Show();
        return;
    }
    if (const auto next = AreaToward(Areas().Areas(), *marked_, step)) {
        marked_ = next;
        ShowMark();
    }
}

// The area must be a valid index into the current Areas(); it is not checked.
void AreaFocus::Mark(int area) {
    marked_ = area;
    shown_ = true;
    pointer_ = QCursor::pos();
    ShowMark();
}

void AreaFocus::ServeScanning() {
    hideOnPointer_ = false;
    view_->SetMarkWidth(ScanMarkWidth);
}

void AreaFocus::Hide() {
    if (!shown_)
        return;
    // marked_ stays, so that Show returns to the same area.
    shown_ = false;
    view_->ClearMark();
}

std::optional<QPoint> AreaFocus::MarkedPoint() {
    if (!shown_)
        return std::nullopt;
    return Areas().Areas()[*marked_].Anchor;
}

void AreaFocus::ShowMark() {
    // Areas() must run first: it fills map_, which is dereferenced below.
    const PictureArea& area = Areas().Areas()[*marked_];
    view_->ShowPictureRect(area.Bounds, area.Anchor);
    view_->SetMark(MarkBand(*map_, *marked_, view_->MarkThickness()));
    emit DescriptionChanged();
}

void AreaFocus::PictureReplaced() {
    Hide();
    // Read before the reset, which would make it false every time.
    const bool known = map_.has_value();
    map_.reset();
    order_.reset();
    marked_.reset();
    keptAnchor_.reset();
    if (known)
        emit DescriptionChanged();
}

void AreaFocus::PictureChanged() {
    // Nobody asked for the areas since the last change: nobody needs to hear of this one.
    if (!map_)
        return;
    // Saved before the map goes, because the index means nothing in the next one.
    if (marked_)
        keptAnchor_ = map_->Areas()[*marked_].Anchor;
    map_.reset();
    order_.reset();
    marked_.reset();
    if (shown_) {
        if (keptAnchor_)
            marked_ = Areas().AreaAt(*std::exchange(keptAnchor_, std::nullopt));
        // ShowMark announces the description itself, so returning here avoids a second signal.
        if (marked_)
            return ShowMark();
        Hide();
    }
    emit DescriptionChanged();
}

QString AreaFocus::Description(const QString& pictureName) {
    std::optional<FocusedArea> focused;
    if (shown_ && marked_) {
        const std::vector<int>& order = ReadingOrder();
        const auto at = std::find(order.begin(), order.end(), *marked_);
        // Positions count from 1: with the order 4, 2, 7 and area 2 marked, this gives 2.
        focused = FocusedArea{int(at - order.begin()) + 1, Areas().Areas()[*marked_].Color};
    }
    return PictureDescription(pictureName, pictureName.isEmpty() ? 0 : Areas().Count(), focused);
}

// Moving the mouse hides the mark until the next key press.
bool AreaFocus::eventFilter(QObject* watched, QEvent* event) {
    if (!shown_ || !hideOnPointer_ || event->type() != QEvent::MouseMove ||
        watched != view_->window()->windowHandle())
        return false;
    // A move event that reports the same position leaves the mark alone.
    if (static_cast<QMouseEvent*>(event)->globalPosition() != pointer_)
        Hide();
    return false;
}
