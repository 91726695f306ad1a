/*
 * Shows the pictures as a scrolling grid and turns keys, mouse, wheel, touch and a timer into
 * focus moves, scrolls and a choice. Layout, painting and hit tests rest on grid_, computed from
 * the widget's size, and on scroll_, the pixels of the grid hidden above the top edge. A change of
 * either asks loader_ for the thumbnails now needed, and they come back through TakeThumbnail.
 * While the scan timer runs it owns the focus, and a press chooses the focused cell wherever it
 * lands.
 */
#include "ui/PictureChooser.h"

#include "chooser/ThumbnailLoader.h"
#include "colorparts/ToQColor.h"
#include "types/TColor.h"

#include <QAccessible>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>
#include <QWheelEvent>

#include <algorithm>

namespace {

const QColor Placeholder(225, 232, 240);
const QColor PlaceholderEdge(150, 165, 185);
constexpr int FocusFrameWidth = 6;
// A finger that moves further than this scrolls instead of choosing.
constexpr int TouchSlop = 12;

} // namespace

PictureChooser::PictureChooser(const QStringList& templates, const QString& workDir, int current,
                               QWidget* parent)
    : QWidget(parent), templates_(templates), workDir_(workDir) {
    setObjectName(QStringLiteral("PictureChooser"));
    //: The full-screen grid of every picture, for screen readers.
    setAccessibleName(tr("Obrázky"));
    setAttribute(Qt::WA_AcceptTouchEvents);
    // paintEvent fills the exposed part itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(parent->rect());
    // The order matters from here on: the loader takes the cell size from grid_, the scroll needs
    // grid_ and focus_, and AskForVisible needs all of them.
    grid_ = ComputeChooserGrid(size(), Count());
    // With no pictures Count() - 1 is -1, an upper bound below the lower one, which std::clamp
    // does not allow. The inner max makes it 0, so focus_ is then 0 although no such cell exists.
    focus_ = std::clamp(current, 0, std::max(0, Count() - 1));
    loader_ = std::make_unique<ThumbnailLoader>(
        templates_, workDir_, grid_.Cell, this,
        [this](int index, const QImage& thumbnail) { TakeThumbnail(index, thumbnail); });
    scroll_ = ScrollToShow(grid_, focus_, 0);
    AskForVisible();
}

// Defined here because the unique_ptr needs the full ThumbnailLoader to delete it, and the header
// only declares that class.
PictureChooser::~PictureChooser() = default;

QRect PictureChooser::CellOnScreen(int index) const {
    // A cell at y 500 of the grid shows at y 200 when scroll_ is 300; CellAtPoint goes the other
    // way.
    return grid_.CellRect(index).translated(0, -scroll_);
}

QString PictureChooser::CellName(int index) const {
    // An index out of range gives an empty name. Only the last extension goes: "cat.big.png"
    // becomes "cat.big".
    return QFileInfo(templates_.value(index)).completeBaseName();
}

void PictureChooser::StartScanning(int stepMilliseconds) {
    // Of five pictures, 4 is followed by (4 + 1) % 5 = 0. The test for none avoids a division by
    // zero, and FocusCell then refuses the 0. Call this once, as each call adds a connection and
    // so another step per tick.
    connect(&scanTimer_, &QTimer::timeout, this,
            [this] { FocusCell(Count() > 0 ? (focus_ + 1) % Count() : 0); });
    scanTimer_.start(stepMilliseconds);
}

void PictureChooser::FocusCell(int index) {
    // Callers may pass an unchecked index: one out of range, or the cell already focused, changes
    // nothing and emits nothing.
    if (index < 0 || index >= Count() || index == focus_)
        return;
    // The old cell must be marked for repainting before focus_ changes, and the new one after the
    // scroll, which moves it. The margin covers the whole frame: its centre line lies 3 pixels
    // outside the cell and its pen reaches 3 further, 6 in all.
    update(CellOnScreen(focus_).adjusted(-FocusFrameWidth, -FocusFrameWidth, FocusFrameWidth,
                                         FocusFrameWidth));
    focus_ = index;
    ScrollTo(ScrollToShow(grid_, focus_, scroll_));
    update(CellOnScreen(focus_).adjusted(-FocusFrameWidth, -FocusFrameWidth, FocusFrameWidth,
                                         FocusFrameWidth));
    // Sent after the scroll, so that CellOnScreen already gives the cell's new place. The child
    // number is the cell's index.
    if (QAccessible::isActive()) {
        QAccessibleEvent moved(this, QAccessible::Focus);
        moved.setChild(focus_);
        QAccessible::updateAccessibility(&moved);
    }
    emit FocusMoved(focus_);
}

void PictureChooser::Choose(int index) {
    // Stops the -1 that CellAtPoint gives between cells, and focus_ 0 when there are no pictures.
    if (index >= 0 && index < Count())
        emit Chosen(index);
}

void PictureChooser::Leave() {
    emit Left();
}

void PictureChooser::ScrollTo(int scrollTop) {
    // Callers pass raw offsets. At either end the clamped value equals scroll_, so pushing further
    // costs no repaint and no new request.
    scrollTop = std::clamp(scrollTop, 0, grid_.MaxScroll());
    if (scrollTop == scroll_)
        return;
    scroll_ = scrollTop;
    update();
    AskForVisible();
}

void PictureChooser::AskForVisible() {
    const CellRange shown = VisibleCells(grid_, scroll_);
    QList<int> wanted;
    for (int i = shown.First; i < shown.End; ++i)
        wanted.append(i);
    const int screen = shown.End - shown.First;
    // Works outwards from the screen, below before above. With cells 10 to 19 shown, End is 20 and
    // screen is 10: the list goes on with 20, 9, 21, 8 and so on to 29, 0. Indexes past either end
    // of the list are left out.
    for (int i = 1; i <= screen; ++i) {
        if (shown.End - 1 + i < Count())
            wanted.append(shown.End - 1 + i);
        if (shown.First - i >= 0)
            wanted.append(shown.First - i);
    }
    loader_->Want(wanted);
}

void PictureChooser::TakeThumbnail(int index, const QImage& thumbnail) {
    // A null image is stored like any other, so HasThumbnail counts it as arrived, while
    // paintEvent keeps drawing the placeholder for it.
    thumbnails_.insert(index, thumbnail);
    update(CellOnScreen(index));
    emit ThumbnailArrived(index);
}

void PictureChooser::resizeEvent(QResizeEvent*) {
    // Thumbnails keep the size they were decoded at and are drawn to fit the new cells.
    grid_ = ComputeChooserGrid(size(), Count());
    // The old scroll may lie past the end of the new grid, so it is cut to the new limit before
    // being moved to show the focused cell.
    scroll_ = ScrollToShow(grid_, focus_, std::min(scroll_, grid_.MaxScroll()));
    AskForVisible();
}

void PictureChooser::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), ToQColor(BackgroundColor));
    const CellRange shown = VisibleCells(grid_, scroll_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = shown.First; i < shown.End; ++i) {
        const QRect cell = CellOnScreen(i);
        if (!cell.adjusted(-FocusFrameWidth, -FocusFrameWidth, FocusFrameWidth, FocusFrameWidth)
                 .intersects(event->rect()))
            continue;
        const auto thumbnail = thumbnails_.constFind(i);
        if (thumbnail != thumbnails_.cend() && !thumbnail->isNull()) {
            painter.drawImage(FitInCell(thumbnail->size(), cell), *thumbnail);
        } else {
            painter.fillRect(cell, Placeholder);
            painter.setPen(PlaceholderEdge);
            // A one-pixel outline drawn with drawRect reaches one pixel past the rectangle at the
            // right and bottom; the -1 keeps it inside the cell.
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
    // False when there are no pictures, as focus_ is 0 then.
    if (focus_ < Count()) {
        // Black and white, so that it shows on the blue and on any picture.
        const QRect frame = CellOnScreen(focus_).adjusted(
            -FocusFrameWidth / 2, -FocusFrameWidth / 2, FocusFrameWidth / 2, FocusFrameWidth / 2);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(
            QPen(Qt::black, FocusFrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(frame);
        // The white line is 6 / 3 = 2 pixels wide on the same path as the black one of 6, which
        // leaves 2 black pixels on each side.
        painter.setPen(
            QPen(Qt::white, FocusFrameWidth / 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(frame);
    }
}

bool PictureChooser::focusNextPrevChild(bool) {
    // Keeps Tab from taking the focus out of the grid; the key then goes on to keyPressEvent.
    return false;
}

void PictureChooser::keyPressEvent(QKeyEvent* event) {
    const auto move = [this](ChooserMove step) {
        FocusCell(MoveChooserFocus(grid_, focus_, step));
    };
    // These keys come before the test for scanning, so choosing and leaving work in both modes.
    // Home leaves the grid; it does not go to the first cell.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return Choose(focus_);
    case Qt::Key_Escape:
    case Qt::Key_Home:
        return Leave();
    default:
        break;
    }
    // While scanning, the focus is scanning's own.
    if (Scanning())
        return;
    switch (event->key()) {
    case Qt::Key_Left:
        return move(ChooserMove::Left);
    case Qt::Key_Right:
        return move(ChooserMove::Right);
    case Qt::Key_Up:
        return move(ChooserMove::Up);
    case Qt::Key_Down:
        return move(ChooserMove::Down);
    case Qt::Key_PageUp:
        return move(ChooserMove::PageUp);
    case Qt::Key_PageDown:
        return move(ChooserMove::PageDown);
    default:
        // Every other key stays in the grid: an Esc or a shortcut never reaches the window.
        event->accept();
    }
}

int PictureChooser::CellAtPoint(QPoint point) const {
    return CellAt(grid_, point + QPoint(0, scroll_));
}

void PictureChooser::mousePressEvent(QMouseEvent* event) {
    // With scanning on, any button chooses at once. Otherwise a left press only focuses the cell,
    // and the release chooses it if it is still the one under the pointer.
    if (Scanning())
        return Choose(focus_);
    pressed_ = event->button() == Qt::LeftButton ? CellAtPoint(event->position().toPoint()) : -1;
    if (pressed_ >= 0)
        FocusCell(pressed_);
}

void PictureChooser::mouseReleaseEvent(QMouseEvent* event) {
    // Cleared before anything else, so that one press can choose once at most.
    const int pressed = std::exchange(pressed_, -1);
    if (event->button() == Qt::LeftButton && pressed >= 0 &&
        CellAtPoint(event->position().toPoint()) == pressed)
        Choose(pressed);
}

void PictureChooser::wheelEvent(QWheelEvent* event) {
    // A wheel notch is 120 units. A delta of -240 gives -2 steps and scrolls two rows down;
    // ScrollTo keeps the result in range.
    const int steps = event->angleDelta().y() / 120;
    ScrollTo(scroll_ - steps * grid_.RowHeight());
}

bool PictureChooser::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // The window's shortcuts (Ctrl+Z, Ctrl+P, ...) act on the picture, which is not shown.
        event->accept();
        // An accepted override makes Qt deliver the key as an ordinary key press instead of firing
        // the shortcut.
        return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        TouchEvent(static_cast<QTouchEvent*>(event));
        return true;
    default:
        return QWidget::event(event);
    }
}

void PictureChooser::TouchEvent(QTouchEvent* event) {
    event->accept();
    if (event->points().size() != 1 || event->type() == QEvent::TouchCancel) {
        // A second finger or a cancelled touch counts as a slide until the next TouchBegin, so
        // lifting the last finger chooses nothing.
        touchSlid_ = true;
        return;
    }
    const QPointF at = event->points().front().position();
    if (Scanning()) {
        // Only the start of a touch chooses, so its updates and its end do not choose again.
        if (event->type() == QEvent::TouchBegin)
            Choose(focus_);
        return;
    }
    switch (event->type()) {
    case QEvent::TouchBegin:
        touchStart_ = at;
        touchScroll_ = scroll_;
        touchSlid_ = false;
        return;
    case QEvent::TouchUpdate:
        // Distance is across plus down: 7 and 6 make 13, more than 12, and so a slide. Once set,
        // the flag stays, even if the finger comes back.
        if ((at - touchStart_).manhattanLength() > TouchSlop)
            touchSlid_ = true;
        // Measured from where the touch began, so rounding does not add up over many updates. A
        // finger 40 pixels above its start, with the scroll then at 100, gives 140.
        if (touchSlid_)
            ScrollTo(touchScroll_ - int(at.y() - touchStart_.y()));
        return;
    case QEvent::TouchEnd:
        // A tap chooses when the finger lifts, as in the picture.
        if (!touchSlid_)
            Choose(CellAtPoint(at.toPoint()));
        return;
    default:
        return;
    }
}
