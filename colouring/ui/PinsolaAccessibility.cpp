#include "ui/PinsolaAccessibility.h"

#include "access/ColorNames.h"
#include "ui/ImageView.h"
#include "ui/PalettePanel.h"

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

    bool isValid() const override { return panel_ && index_ <= panel_->ShownCount(); }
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
            return QStringLiteral("Aktuální barva: ") + ColorName(panel_->CurrentColor());
        return ColorName(panel_->Entry(index_));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!panel_)
            return {};
        const PaletteGeometry geometry = panel_->Geometry();
        const std::int32_t swatchHeight = geometry.SwatchHeight();
        const TRect r =
            IsDisc() ? geometry.Disc(swatchHeight) : geometry.Swatch(index_, swatchHeight);
        return QRect(panel_->mapToGlobal(QPoint(r.Left, r.Top)),
                     QSize(r.Right - r.Left, r.Bottom - r.Top));
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface && !IsDisc()
                   ? static_cast<QAccessibleActionInterface*>(this)
                   : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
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
        for (const auto& [index, id] : parts_)
            QAccessible::deleteAccessibleInterface(id);
    }

    // The swatches, the disc, then any widget on the panel (the scanning frame).
    int Parts() const { return panel_->ShownCount() + 1; }
    int childCount() const override { return Parts() + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (index >= Parts())
            return QAccessibleWidget::child(index - Parts());
        auto part = parts_.find(index);
        if (part == parts_.end())
            part = parts_
                       .emplace(index, QAccessible::registerAccessibleInterface(
                                           new PalettePart(panel_, index)))
                       .first;
        return QAccessible::accessibleInterface(part->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [index, id] : parts_)
            if (QAccessible::accessibleInterface(id) == child)
                return index;
        const int widget = QAccessibleWidget::indexOfChild(child);
        return widget < 0 ? -1 : Parts() + widget;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child(i)->rect().contains(x, y))
                return child(i);
        return nullptr;
    }

private:
    PalettePanel* panel_;
    mutable std::map<int, QAccessible::Id> parts_;
};

// The picture: described by its name and regions, as the view is told.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(ImageView* view)
        : QAccessibleWidget(view, QAccessible::Graphic), view_(view) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            return view_->Description();
        return QAccessibleWidget::text(t);
    }

private:
    ImageView* view_;
};

QAccessibleInterface* PinsolaRoles(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("TMainForm"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("PalettePanel"))
        return new PaletteAccessible(static_cast<PalettePanel*>(widget));
    if (className == QLatin1String("ImageView"))
        return new PictureAccessible(static_cast<ImageView*>(widget));
    // The panels and the frame are plain widgets to Qt's type system.
    if (className != QLatin1String("QWidget"))
        return nullptr;
    const QString name = object->objectName();
    if (name == QLatin1String("Panel1") || name == QLatin1String("Panel2") ||
        name == QLatin1String("Panel3"))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (name == QLatin1String("ScanFrame"))
        return new QAccessibleWidget(widget, QAccessible::Indicator);
    return nullptr;
}

} // namespace

void InstallPinsolaAccessibility() {
    QAccessible::installFactory(PinsolaRoles);
}

void NamePinsolaControls(QWidget* mainForm) {
    const std::pair<const char*, QString> names[] = {
        {"Panel1", QStringLiteral("Barvy")},
        {"PaintBox1", QStringLiteral("Paleta")},
        {"Panel2", QStringLiteral("Kreslicí plocha")},
        {"Image1", QStringLiteral("Obrázek")},
        {"Panel3", QStringLiteral("Tlačítka")},
        {"SpeedButton1", QStringLiteral("Předchozí obrázek")},
        {"SpeedButton2", QStringLiteral("Další obrázek")},
        {"UndoButton", QStringLiteral("Zpět")},
        {"PrintButton", QStringLiteral("Tisk")},
        {"SaveButton", QStringLiteral("Uložit obrázek")},
        {"ScanFrame", QStringLiteral("Výběr")},
    };
    for (const auto& [control, name] : names)
        if (auto* widget = mainForm->findChild<QWidget*>(QLatin1String(control)))
            widget->setAccessibleName(name);
}

void TellDescriptionChanged(QWidget* picture) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(picture, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void TellCurrentColorChanged(QWidget* palette) {
    if (!QAccessible::isActive())
        return;
    auto* panel = static_cast<PalettePanel*>(palette);
    QAccessibleEvent event(palette, QAccessible::NameChanged);
    event.setChild(panel->ShownCount());
    QAccessible::updateAccessibility(&event);
}
