/*
 * Finds the picture's regions on demand, keeps one of them marked and has the view draw the mark.
 * Map() and ReadingOrder() fill caches that PictureChanged() and PictureReplaced() drop, so a
 * region's number holds only until the next change; across a change the mark is carried as a
 * point, the region's anchor. Show(), Step() and Mark() choose a region and leave the drawing to
 * ShowMark(), which needs marked_ set. The event filter hides the mark when the mouse moves,
 * unless ServeScanning() turned that off.
 */
#include "ui/RegionFocus.h"

#include "access/PictureDescription.h"
#include "drawing/DrawingArea.h"
#include "regions/MarkBand.h"
#include "regions/PaintFocusMark.h"
#include "ui/ImageView.h"

#include <QCursor>
#include <QMouseEvent>
#include <QWindow>

#include <algorithm>
#include <utility>

RegionFocus::RegionFocus(const DrawingArea& area, ImageView* view)
    : QObject(view), area_(area), view_(view) {
    // The band's thickness follows the zoom; where the user zooms or pans to stays theirs.
    connect(view_, &ImageView::ZoomChanged, this, [this] {
        // A shown mark means that the regions were found and one of them is marked, so both
        // optionals can be read here.
        if (shown_)
            view_->SetMark(MarkBand(*map_, *marked_, view_->MarkThickness()));
    });
}

const RegionMap& RegionFocus::Map() {
    if (!map_)
        map_ = RegionMap::Find(area_.Canvas().Image(), area_.PictureRect());
    return *map_;
}

const std::vector<int>& RegionFocus::ReadingOrder() {
    if (!order_)
        order_ = RegionsInReadingOrder(Map().Regions());
    return *order_;
}

bool RegionFocus::Show() {
    const RegionMap& map = Map();
    if (!marked_ && keptAnchor_)
        marked_ = map.RegionAt(*keptAnchor_);
    // Dropped even when it led to no region, so that an old point never decides a later showing.
    keptAnchor_.reset();
    if (!marked_ || *marked_ >= map.Count()) {
        const TRect& r = area_.PictureRect();
        // The sum is taken in 64 bits so that it cannot overflow; edges of 10 and 31 give (10 +
        // 31) / 2 = 20.
        const QPoint centre((qint64(r.Left) + r.Right) / 2, (qint64(r.Top) + r.Bottom) / 2);
        marked_ = RegionNearest(map.Regions(), centre);
    }
    if (!marked_)
        return false;
    shown_ = true;
    pointer_ = QCursor::pos();
    ShowMark();
    return true;
}

void RegionFocus::Step(RegionStep step) {
    if (!shown_) {
        Show();
        return;
    }
    // With no region that way, the mark stays where it is.
    if (const auto next = RegionToward(Map().Regions(), *marked_, step)) {
        marked_ = next;
        ShowMark();
    }
}

void RegionFocus::Mark(int region) {
    marked_ = region;
    shown_ = true;
    pointer_ = QCursor::pos();
    ShowMark();
}

void RegionFocus::ServeScanning() {
    hideOnPointer_ = false;
    view_->SetMarkWidth(ScanMarkWidth);
}

void RegionFocus::Hide() {
    if (!shown_)
        return;
    shown_ = false;
    view_->ClearMark();
}

std::optional<QPoint> RegionFocus::MarkedPoint() {
    if (!shown_)
        return std::nullopt;
    return Map().Regions()[*marked_].Anchor;
}

void RegionFocus::ShowMark() {
    WatchPointer();
    const PictureRegion& region = Map().Regions()[*marked_];
    view_->ShowPictureRect(region.Bounds, region.Anchor);
    // map_ was filled by the Map() call above, so it can be read directly.
    view_->SetMark(MarkBand(*map_, *marked_, view_->MarkThickness()));
    emit DescriptionChanged();
}

void RegionFocus::PictureReplaced() {
    Hide();
    const bool known = map_.has_value();
    map_.reset();
    order_.reset();
    marked_.reset();
    keptAnchor_.reset();
    if (known)
        emit DescriptionChanged();
}

void RegionFocus::PictureChanged() {
    // Nobody asked for the regions since the last change: nobody needs to hear of this one.
    if (!map_)
        return;
    // Taken before the map goes, as the number means nothing in the next one. With nothing marked,
    // a point kept from an earlier change stays.
    if (marked_)
        keptAnchor_ = map_->Regions()[*marked_].Anchor;
    map_.reset();
    order_.reset();
    marked_.reset();
    if (shown_) {
        // The exchange empties keptAnchor_ as it is used, since the mark is shown again at once.
        if (keptAnchor_)
            marked_ = Map().RegionAt(*std::exchange(keptAnchor_, std::nullopt));
        if (marked_)
            return ShowMark();
        Hide();
    }
    emit DescriptionChanged();
}

QString RegionFocus::Description(const QString& pictureName) {
    std::optional<FocusedRegion> focused;
    if (shown_ && marked_) {
        const std::vector<int>& order = ReadingOrder();
        // Places are told from 1: a region found at index 2 of the order is number 3.
        const auto at = std::find(order.begin(), order.end(), *marked_);
        focused = FocusedRegion{int(at - order.begin()) + 1, Map().Regions()[*marked_].Color};
    }
    return PictureDescription(pictureName, pictureName.isEmpty() ? 0 : Map().Count(), focused);
}

void RegionFocus::WatchPointer() {
    QWindow* window = view_->window()->windowHandle();
    // One filter per window is enough; should the view come to lie in another window, that one is
    // watched from the next mark on.
    if (!hideOnPointer_ || !window || window == watched_)
        return;
    window->installEventFilter(this);
    watched_ = window;
}

// Moving the mouse hides the mark until the next key press.
bool RegionFocus::eventFilter(QObject* watched, QEvent* event) {
    if (!shown_ || !hideOnPointer_ || event->type() != QEvent::MouseMove ||
        watched != view_->window()->windowHandle())
        return false;
    if (static_cast<QMouseEvent*>(event)->globalPosition() != pointer_)
        Hide();
    return false;
}
