/*
 * Moves a highlight through groups of items on a timer and acts on the highlighted one when the
 * switch is pressed. current_ holds that item as a group and an index, or nothing. Timer ticks go
 * through Step() and presses through Press(); both choose the next item from fresh counts and hand
 * it to MoveTo(), which redraws the highlight. Regions are highlighted by RegionFocus, the other
 * groups by the one frame. Start() needs the window's native window to exist, as the filter that
 * catches mouse and touch presses is installed on it.
 */
#include "ui/ScanController.h"

#include "errorbox/ErrorBox.h"
#include "regions/RegionMap.h"
#include "ui/PalettePanel.h"
#include "ui/RegionFocus.h"
#include "ui/ScanFrame.h"

#include <QToolButton>
#include <QWindow>

ScanController::ScanController(int stepMilliseconds, Targets targets, QWidget* window)
    : QObject(window), targets_(std::move(targets)), window_(window),
      frame_(new ScanFrame(window)) {
    timer_.setInterval(stepMilliseconds);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // No further step while an error box from this one is open.
        timer_.stop();
        RunHandler(window_, [this] { Step(); });
        timer_.start();
    });
    targets_.Focus->ServeScanning();
}

// Asks for visibility relative to the window, so the answer does not depend on the window itself
// being shown. Hidden buttons take no index, so an index fits only a list made by this method.
QList<QToolButton*> ScanController::Shown(const QList<QToolButton*>& buttons) const {
    QList<QToolButton*> shown;
    for (QToolButton* button : buttons)
        if (button->isVisibleTo(window_))
            shown << button;
    return shown;
}

int ScanController::Count(ScanGroup group) const {
    switch (group) {
    case ScanGroup::Palette:
        return targets_.Palette->ShownCount();
    case ScanGroup::Regions:
        return targets_.Focus->Map().Count();
    case ScanGroup::Arrows:
        return int(Shown(targets_.Arrows).size());
    case ScanGroup::Buttons:
        return int(Shown(targets_.Buttons).size());
    }
    return 0;
}

// The function keeps a pointer to this controller and counts anew at each call.
ScanCounts ScanController::Counts() const {
    return [this](ScanGroup group) { return Count(group); };
}

void ScanController::Start() {
    // The window system hands each press to the window before any of its widgets.
    if (QWindow* window = window_->windowHandle())
        window->installEventFilter(this);
    MoveTo(FirstScanItem(Counts()));
    timer_.start();
}

void ScanController::Step() {
    // When nothing could be highlighted, each tick looks for a first item again.
    MoveTo(current_ ? NextScanItem(*current_, Counts()) : FirstScanItem(Counts()));
}

void ScanController::Press() {
    if (!current_)
        return;
    // A copy, so that the next item is chosen from the pressed one whatever the action does to
    // current_.
    const ScanItem item = *current_;
    // The group may have shrunk since it was highlighted: with index 4 and only 4 items left,
    // nothing is acted on, but scanning still goes on.
    if (item.Index < Count(item.Group)) {
        switch (item.Group) {
        case ScanGroup::Palette:
            targets_.PickColor(item.Index);
            break;
        case ScanGroup::Regions: {
            // The index counts in reading order, whose entries are region numbers: with the order
            // 2, 0, 1, index 0 fills region 2.
            const int region = targets_.Focus->ReadingOrder()[std::size_t(item.Index)];
            targets_.Fill(targets_.Focus->Map().Regions()[std::size_t(region)].Anchor);
            break;
        }
        case ScanGroup::Arrows:
            Shown(targets_.Arrows)[item.Index]->click();
            break;
        case ScanGroup::Buttons:
            Shown(targets_.Buttons)[item.Index]->click();
            break;
        }
    }
    // Counted after the action, which may have changed what there is to scan.
    MoveTo(ScanItemAfterPress(item, Counts()));
    // A whole step for the new item, however late in the old one the press came.
    timer_.start();
}

void ScanController::MoveTo(std::optional<ScanItem> item) {
    current_ = item;
    Highlight();
}

void ScanController::Highlight() {
    // The mark and the frame are never both wanted, so the one not in use is hidden first.
    if (!current_ || current_->Group != ScanGroup::Regions)
        targets_.Focus->Hide();
    if (!current_ || current_->Group == ScanGroup::Regions) {
        frame_->hide();
        if (current_)
            targets_.Focus->Mark(targets_.Focus->ReadingOrder()[std::size_t(current_->Index)]);
        return;
    }
    if (current_->Group == ScanGroup::Palette) {
        PalettePanel* palette = targets_.Palette;
        const PaletteGeometry geometry = palette->Geometry();
        const TRect swatch = geometry.Swatch(current_->Index, geometry.SwatchHeight());
        frame_->Frame(palette, QRect(swatch.Left, swatch.Top, swatch.Right - swatch.Left,
                                     swatch.Bottom - swatch.Top));
        return;
    }
    const QList<QToolButton*> buttons =
        Shown(current_->Group == ScanGroup::Arrows ? targets_.Arrows : targets_.Buttons);
    QToolButton* button = buttons[current_->Index];
    // A button's geometry is in its parent's coordinates, so the frame has to become a child of
    // that same parent.
    frame_->Frame(button->parentWidget(), button->geometry());
}

// A press of the mouse or a touch anywhere on the window is the switch, and nothing else.
bool ScanController::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        break;
    default:
        return false;
    }
    // The second of two quick presses comes as a double click, and would be lost if it did not
    // count. Moves and releases are swallowed without acting.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick ||
        event->type() == QEvent::TouchBegin)
        RunHandler(window_, [this] { Press(); });
    // An accepted touch also keeps Qt from making a mouse press of it, which would work the switch
    // twice.
    event->accept();
    return true;
}
