/*
 * Tells screen readers what the program's own widgets are. Qt calls PinsolaRoles with an object,
 * and the object's class decides which interface it gets. PaletteAccessible makes a PalettePart
 * for each swatch and for the disc when first asked, numbering the disc right after the last shown
 * swatch. That number follows the panel's size, so parts compare themselves with ShownCount at
 * each call, and TellCurrentColorChanged uses the same number to point at the disc.
 */
#include "ui/PinsolaAccessibility.h"

#include "access/ColorNames.h"
#include "ui/ControlGroup.h"
#include "ui/ImageView.h"
#include "ui/MainForm.h"
#include "ui/PalettePanel.h"
#include "ui/ScanFrame.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <map>

namespace {

// One swatch of the palette, or the current-colour disc after them: parts of the panel that are
// no widgets of their own.
class PalettePart : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PalettePart(PalettePanel* panel, int index) : panel_(panel), index_(index) {}

    // The comparison includes ShownCount itself, which is the disc. When the panel shrinks, parts
    // with higher numbers become invalid, as do all of them once the panel is gone.
    bool isValid() const override { return panel_ && index_ <= panel_->ShownCount(); }
    // With no QObject behind it, Qt cannot find or drop this interface by itself;
    // PaletteAccessible registers and deletes it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return panel_ ? panel_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(panel_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    // Not fixed for a part's lifetime: number 10 is the disc while ten swatches show, and a swatch
    // once twelve do. Role, name, rectangle and action therefore all ask here.
    bool IsDisc() const { return panel_ && index_ == panel_->ShownCount(); }
    QAccessible::Role role() const override {
        return IsDisc() ? QAccessible::Graphic : QAccessible::Button;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !panel_ || !panel_->isVisible();
        return state;
    }
    QString text(QAccessible::Text t) const override {
        if (!panel_ || t != QAccessible::Name)
            return {};
        if (IsDisc())
            //: Screen readers' name for the disc that shows the current colour; %1 is its name
            return PalettePanel::tr("Aktuální barva: %1").arg(ColorName(panel_->CurrentColor()));
        return ColorName(panel_->Entry(index_));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!panel_)
            return {};
        // The height comes from the present geometry, not from the last paint, so the rectangle is
        // right even before the panel was ever painted.
        const PaletteGeometry geometry = panel_->Geometry();
        const std::int32_t swatchHeight = geometry.SwatchHeight();
        const TRect r =
            IsDisc() ? geometry.Disc(swatchHeight) : geometry.Swatch(index_, swatchHeight);
        // Right and Bottom lie just outside the part: Left 2 and Right 52 make a width of 50.
        // Screen readers work in screen coordinates, hence mapToGlobal.
        return QRect(panel_->mapToGlobal(QPoint(r.Left, r.Top)),
                     QSize(r.Right - r.Left, r.Bottom - r.Top));
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The disc offers no action interface, so a reader presents it as something to read, not
        // to press.
        return type == QAccessible::ActionInterface && !IsDisc()
                   ? static_cast<QAccessibleActionInterface*>(this)
                   : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // The disc is tested again here because the part may have become it since the reader asked
        // for the interface.
        if (name == pressAction() && panel_ && !IsDisc())
            panel_->PickEntry(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<PalettePanel> panel_;
    int index_;
};

// The palette: its swatches and the current-colour disc, each named by its colour.
class PaletteAccessible : public QAccessibleWidget {
public:
    explicit PaletteAccessible(PalettePanel* panel)
        : QAccessibleWidget(panel, QAccessible::Grouping), panel_(panel) {}
    ~PaletteAccessible() override {
        // Qt drops an interface when its QObject dies, but the parts have none, so each registered
        // one must be deleted here.
        for (const auto& [index, id] : parts_)
            QAccessible::deleteAccessibleInterface(id);
    }

    // The swatches, the disc, then any widget on the panel (the scanning frame).
    int Parts() const { return panel_->ShownCount() + 1; }
    int childCount() const override { return Parts() + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // With ten swatches, 0 to 9 are swatches, 10 is the disc, and 11 is the first child
        // widget, number 0 to the base class.
        if (index >= Parts())
            return QAccessibleWidget::child(index - Parts());
        // Each part is made once and then kept under its index, so asking again gives the same
        // interface. Parts stay in the map when fewer swatches show; isValid then rules out those
        // past the disc.
        auto part = parts_.find(index);
        if (part == parts_.end())
            part = parts_
                       .emplace(index, QAccessible::registerAccessibleInterface(
                                           new PalettePart(panel_, index)))
                       .first;
        return QAccessible::accessibleInterface(part->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // A part can only have come from child, which stores it, so searching the stored ones is
        // enough.
        for (const auto& [index, id] : parts_)
            if (QAccessible::accessibleInterface(id) == child)
                return index;
        const int widget = QAccessibleWidget::indexOfChild(child);
        // The base class's -1 must stay -1: added to Parts() it would give the disc's number.
        return widget < 0 ? -1 : Parts() + widget;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The parts come before the widgets, so a swatch is found even where a widget such as the
        // scanning frame lies over it.
        for (int i = 0; i < childCount(); ++i)
            if (child(i)->rect().contains(x, y))
                return child(i);
        return nullptr;
    }

private:
    PalettePanel* panel_;
    // Mutable because child is const in Qt's interface, yet fills the map.
    mutable std::map<int, QAccessible::Id> parts_;
};

// The picture: described by its name and regions, as the view is told.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(ImageView* view)
        : QAccessibleWidget(view, QAccessible::Graphic), view_(view) {}
    QString text(QAccessible::Text t) const override {
        // Read from the view at each request, so TellDescriptionChanged need only announce the
        // change, not carry the text.
        if (t == QAccessible::Description)
            return view_->Description();
        return QAccessibleWidget::text(t);
    }

private:
    ImageView* view_;
};

// The scanning frame: where the switch acts now. One frame, named by its kind.
class ScanFrameAccessible : public QAccessibleWidget {
public:
    explicit ScanFrameAccessible(ScanFrame* frame)
        : QAccessibleWidget(frame, QAccessible::Indicator) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            //: Screen readers' name for the frame that scanning moves from item to item
            return ScanFrame::tr("Výběr");
        return QAccessibleWidget::text(t);
    }
};

// Chosen by the control's class, so that the compiler sees each link.
QAccessibleInterface* PinsolaRoles(const QString&, QObject* object) {
    if (auto* form = qobject_cast<TMainForm*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* panel = qobject_cast<PalettePanel*>(object))
        return new PaletteAccessible(panel);
    if (auto* view = qobject_cast<ImageView*>(object))
        return new PictureAccessible(view);
    if (auto* group = qobject_cast<ControlGroup*>(object))
        return new QAccessibleWidget(group, QAccessible::Grouping);
    if (auto* frame = qobject_cast<ScanFrame*>(object))
        return new ScanFrameAccessible(frame);
    // Null leaves every other object to Qt's own choice of interface.
    return nullptr;
}

} // namespace

void InstallPinsolaAccessibility() {
    QAccessible::installFactory(PinsolaRoles);
}

void ScreenReaderNames::Add(QWidget* control, const QString& name) {
    names_.emplace_back(control, name);
}

void ScreenReaderNames::Give() {
    // A control deleted since Add has left a null pointer and is passed over.
    for (const auto& [control, name] : names_)
        if (control)
            control->setAccessibleName(name);
}

void TellDescriptionChanged(QWidget* picture) {
    // With no reader listening, no event is built or sent.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(picture, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void TellCurrentColorChanged(QWidget* palette) {
    if (!QAccessible::isActive())
        return;
    // The cast is unchecked: the widget passed in must be a PalettePanel.
    auto* panel = static_cast<PalettePanel*>(palette);
    QAccessibleEvent event(palette, QAccessible::NameChanged);
    // The disc's child number as PaletteAccessible counts it, so the reader asks that part, not
    // the whole palette, for its new name.
    event.setChild(panel->ShownCount());
    QAccessible::updateAccessibility(&event);
}
