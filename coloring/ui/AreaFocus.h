#pragma once

#include "areas/AreaMap.h"
#include "areas/AreaNavigation.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

class DrawingArea;
class ImageView;

// The keyboard's focus mark on the picture's areas. The areas are found when first asked for
// after the picture changed, never while a picture is being shown. The mark is drawn by the view,
// on screen only.
class AreaFocus : public QObject {
    Q_OBJECT
public:
    AreaFocus(const DrawingArea& area, ImageView* view);

    const AreaMap& Areas();
    const std::vector<int>& ReadingOrder();
    bool Shown() const { return shown_; }

    // Shows the mark where it was, or at the area nearest the picture's centre; false when the
    // picture has no area.
    bool Show();
    // Shows the mark, or moves it to the nearest area that way.
    void Step(AreaStep step);
    // Shows the mark on the area and brings it into view.
    void Mark(int area);
    void Hide();
    // The mark as scanning shows it: wider, and staying when the mouse moves.
    void ServeScanning();
    // Where a click fills the marked area, while the mark shows.
    std::optional<QPoint> MarkedPoint();

    // Another picture: the areas and the marked one are forgotten and the mark hides.
    void PictureReplaced();
    // The picture's pixels changed (a fill, an undo): a shown mark stays on its area, found anew.
    void PictureChanged();

    // The picture's description for screen readers, with its name.
    QString Description(const QString& pictureName);

signals:
    // Sent only when the areas had been asked for: the description is told again only to
    // whoever heard it before, and the areas are not found for nobody.
    void DescriptionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowMark();

    const DrawingArea& area_;
    ImageView* view_;
    std::optional<AreaMap> map_;
    std::optional<std::vector<int>> order_;
    std::optional<int> marked_;
    // Where the hidden mark was when the picture changed: the next key shows it there again.
    std::optional<QPoint> keptAnchor_;
    bool shown_ = false;
    bool hideOnPointer_ = true;
    // Where the pointer was when the mark showed: only a move away from there hides it.
    QPointF pointer_;
};
