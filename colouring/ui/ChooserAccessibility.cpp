/*
 * Presents the picture chooser's cells, which are not widgets, to assistive technology as buttons
 * in a list. The list creates a cell when it is first asked for, registers it with Qt and keeps
 * its id, so later requests get the same object. A cell holds just the chooser and an index: it
 * asks the chooser for its name, place and focus at each call and passes actions back to it.
 */
#include "ui/ChooserAccessibility.h"

#include "ui/PictureChooser.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <map>

namespace {

// One cell of the grid: a part of the chooser that is no widget of its own.
class ChooserCell : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ChooserCell(PictureChooser* chooser, int index) : chooser_(chooser), index_(index) {}

    // The list keeps its cells when the grid shrinks. With Count() down to 9, the cell of index 9
    // turns invalid, and it is valid again once the grid grows.
    bool isValid() const override { return chooser_ && index_ < chooser_->Count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return chooser_ ? chooser_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(chooser_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.focused = chooser_ && chooser_->Focused() == index_;
        // A cell that is partly scrolled into view counts as on screen; only one with no overlap
        // at all is offscreen.
        state.offscreen = !chooser_ || !chooser_->rect().intersects(chooser_->CellOnScreen(index_));
        return state;
    }
    QString text(QAccessible::Text t) const override {
        return chooser_ && t == QAccessible::Name ? chooser_->CellName(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!chooser_)
            return {};
        const QRect cell = chooser_->CellOnScreen(index_);
        // CellOnScreen answers in the chooser's own coordinates, while accessibility clients
        // expect those of the screen. Only the corner needs mapping.
        return QRect(chooser_->mapToGlobal(cell.topLeft()), cell.size());
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast is needed because the result is a void pointer and the second base class lies
        // at another address than the object's start. Without this answer, clients would find no
        // actions.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& name) override {
        if (!chooser_)
            return;
        if (name == pressAction())
            chooser_->Choose(index_);
        else if (name == setFocusAction())
            chooser_->FocusCell(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Clears itself when the chooser is destroyed. Qt's registry owns the cells, so a call may
    // still come then, and the methods that use the chooser allow for null.
    QPointer<PictureChooser> chooser_;
    int index_;
};

class ChooserList : public QAccessibleWidget {
public:
    explicit ChooserList(PictureChooser* chooser)
        : QAccessibleWidget(chooser, QAccessible::List), chooser_(chooser) {}
    ~ChooserList() override {
        // Registering gave the cells to Qt, which does not know that they belong to this list;
        // without this loop they would outlive it.
        for (const auto& [index, id] : cells_)
            QAccessible::deleteAccessibleInterface(id);
    }
    int childCount() const override { return chooser_->Count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Clients compare interfaces by identity, so a cell must not be made anew at each call.
        // The map is mutable because Qt declares this method const.
        auto cell = cells_.find(index);
        if (cell == cells_.end())
            cell = cells_
                       .emplace(index, QAccessible::registerAccessibleInterface(
                                           new ChooserCell(chooser_, index)))
                       .first;
        return QAccessible::accessibleInterface(cell->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Only cells that child has already made are searched, which is enough, since a cell's
        // pointer can only come from there.
        for (const auto& [index, id] : cells_)
            if (QAccessible::accessibleInterface(id) == child)
                return index;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // child turns an index outside the grid into null, so a point that hits no cell needs no
        // test of its own; focusChild relies on the same.
        return child(chooser_->CellAtGlobal(QPoint(x, y)));
    }
    QAccessibleInterface* focusChild() const override { return child(chooser_->Focused()); }

private:
    PictureChooser* chooser_;
    mutable std::map<int, QAccessible::Id> cells_;
};

} // namespace

QAccessibleInterface* ChooserAccessible(PictureChooser* chooser) {
    return new ChooserList(chooser);
}
