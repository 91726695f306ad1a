#pragma once

#include "regions/RegionMap.h"
#include "regions/RegionNavigation.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

class DrawingArea;
class ImageView;
class QWindow;

// The keyboard's focus mark on the picture's regions. The regions are found when first asked for
// after the picture changed, never while a picture is being shown. The mark is drawn by the view,
// on screen only.
class RegionFocus : public QObject {
    Q_OBJECT
public:
    RegionFocus(const DrawingArea& area, ImageView* view);

    const RegionMap& Map();
    const std::vector<int>& ReadingOrder();
    bool Shown() const { return shown_; }

    // Shows the mark where it was, or at the region nearest the picture's centre; false when the
    // picture has no region.
    bool Show();
    // Shows the mark, or moves it to the nearest region that way.
    void Step(RegionStep step);
    // Shows the mark on the region and brings it into view.
    void Mark(int region);
    void Hide();
    // The mark as scanning shows it: wider, and staying when the mouse moves.
    void ServeScanning();
    // Where a click fills the marked region, while the mark shows.
    std::optional<QPoint> MarkedPoint();

    // Another picture: the regions and the marked one are forgotten and the mark hides.
    void PictureReplaced();
    // The picture's pixels changed (a fill, an undo): a shown mark stays on its region, found anew.
    void PictureChanged();

    // The picture's description for screen readers, with its name.
    QString Description(const QString& pictureName);

signals:
    // Sent only when the regions had been asked for: the description is told again only to
    // whoever heard it before, and the regions are not found for nobody.
    void DescriptionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowMark();
    // Pointer moves hide the mark: they are watched on the view's window, which exists once the
    // window shows, as it does before any mark.
    void WatchPointer();

    const DrawingArea& area_;
    ImageView* view_;
    std::optional<RegionMap> map_;
    std::optional<std::vector<int>> order_;
    std::optional<int> marked_;
    // Where the hidden mark was when the picture changed: the next key shows it there again.
    std::optional<QPoint> keptAnchor_;
    bool shown_ = false;
    bool hideOnPointer_ = true;
    // Where the pointer was when the mark showed: only a move away from there hides it.
    QPointF pointer_;
    QPointer<QWindow> watched_;
};
