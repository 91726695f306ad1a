/*
 * Lets the user edit a list of colours as a strip of swatches with buttons, keys and a count box.
 * The model holds the colours; the strip shows them, and its current index decides which colour an
 * action works on. Buttons and keys lead to the same methods, which change the model, bring the
 * count box and the current swatch into line, and then emit Edited. SetColors loads a palette
 * without emitting Edited, so its caller decides whether the load counts as an edit.
 */
#include "window/PaletteEditor.h"

#include "colorparts/ToQColor.h"
#include "errorbox/ErrorBox.h"
#include "linefile/Settings.h"
#include "palettes/ReadyPalettes.h"
#include "window/OptionRows.h"
#include "window/PaletteModel.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A swatch and its number, side by side.
constexpr QSize GridCell(64, 40);

// The spoken name drops the shortcut mark and the ellipsis: "&Add colour…" becomes "Add colour".
QPushButton* Button(const QString& objectName, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setAccessibleName(QString(text).remove(QLatin1Char('&')).remove(QStringLiteral("…")));
    return button;
}

} // namespace

PaletteEditor::PaletteEditor(QWidget* parent) : QWidget(parent), model_(new PaletteModel(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // The range starts at 1, matching RemoveColor, which keeps the last colour. Setting it can
    // change the box's value, but valueChanged is connected further down, so that does not touch
    // the model.
    count_ = AddNumber(layout, QStringLiteral("ColorCountSpin"), tr("&Number of colours:"),
                       //: Explains pocet_barev=.
                       tr("How many colours the palette holds. New ones are white. Pinsola "
                          "shows them in rows of two, so an odd last colour stays hidden."),
                       1, MaxSettingsColorCount);

    strip_ = new QListView(this);
    strip_->setObjectName(QStringLiteral("PaletteStrip"));
    strip_->setAccessibleName(tr("Palette colours"));
    //: Explains the strip of swatches.
    strip_->setAccessibleDescription(
        tr("The colours in the order of the palette: the first two form the top row, left and "
           "right. Enter changes a colour, Delete removes it, Ctrl with the left or right arrow "
           "moves it."));
    // Setting the model also gives the view its selection model, so this must come before the
    // connection to currentChanged below.
    strip_->setModel(model_);
    strip_->setViewMode(QListView::ListMode);
    strip_->setFlow(QListView::LeftToRight);
    strip_->setWrapping(true);
    strip_->setResizeMode(QListView::Adjust);
    // A palette can hold up to MaxSettingsColorCount colours, so the view measures one item for
    // them all and lays them out in batches.
    strip_->setUniformItemSizes(true);
    strip_->setLayoutMode(QListView::Batched);
    strip_->setGridSize(GridCell);
    strip_->setIconSize(QSize(28, 28));
    strip_->setSelectionMode(QAbstractItemView::SingleSelection);
    strip_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Room for three rows of cells: 3 * 40 + 8 = 128 pixels.
    strip_->setMinimumHeight(3 * GridCell.height() + 8);
    // The filter sees keys before the list does, which would otherwise use Ctrl with an arrow for
    // its own navigation.
    strip_->installEventFilter(this);
    layout->addWidget(strip_, 1);

    auto* buttons = new QGridLayout;
    auto* add = Button(QStringLiteral("AddColorButton"), tr("&Add colour…"), this);
    change_ = Button(QStringLiteral("ChangeColorButton"), tr("C&hange colour…"), this);
    remove_ = Button(QStringLiteral("RemoveColorButton"), tr("&Remove colour"), this);
    earlier_ = Button(QStringLiteral("MoveEarlierButton"), tr("Move &earlier"), this);
    later_ = Button(QStringLiteral("MoveLaterButton"), tr("Move &later"), this);
    auto* builtIn =
        Button(QStringLiteral("BuiltInPaletteButton"), tr("Use the b&uilt-in colours"), this);
    //: Explains the built-in palette button.
    builtIn->setAccessibleDescription(tr("Pinsola's own 20 colours."));
    auto* safe = Button(QStringLiteral("ColorBlindPaletteButton"),
                        tr("Use colours for colour-&blind children"), this);
    //: Explains the colour-blind palette button.
    safe->setAccessibleDescription(
        tr("Twelve colours that stay apart with every common kind of colour blindness: white, "
           "near black, the eight colours of Okabe and Ito, light sky blue, dark green and "
           "brown."));
    buttons->addWidget(add, 0, 0);
    buttons->addWidget(change_, 0, 1);
    buttons->addWidget(remove_, 0, 2);
    buttons->addWidget(earlier_, 1, 0);
    buttons->addWidget(later_, 1, 1);
    buttons->addWidget(builtIn, 2, 0, 1, 2);
    buttons->addWidget(safe, 2, 2);
    layout->addLayout(buttons);

    connect(add, &QPushButton::clicked, this, [this] { RunHandler(this, [this] { AddColor(); }); });
    connect(change_, &QPushButton::clicked, this,
            [this] { RunHandler(this, [this] { ChangeColor(); }); });
    connect(remove_, &QPushButton::clicked, this,
            [this] { RunHandler(this, [this] { RemoveColor(); }); });
    connect(earlier_, &QPushButton::clicked, this,
            [this] { RunHandler(this, [this] { MoveColor(-1); }); });
    connect(later_, &QPushButton::clicked, this,
            [this] { RunHandler(this, [this] { MoveColor(1); }); });
    connect(builtIn, &QPushButton::clicked, this,
            [this] { RunHandler(this, [this] { UsePalette(BuiltInColors()); }); });
    connect(safe, &QPushButton::clicked, this,
            [this] { RunHandler(this, [this] { UsePalette(ColorBlindSafeColors()); }); });
    connect(strip_, &QListView::activated, this,
            [this] { RunHandler(this, [this] { ChangeColor(); }); });
    connect(count_, &QSpinBox::valueChanged, this, [this](int count) {
        RunHandler(this, [&] {
            // The palette already has this many colours, so nothing was edited and Edited must not
            // be emitted.
            if (count == int(Colors().size()))
                return;
            model_->Resize(count);
            UpdateButtons();
            emit Edited();
        });
    });
    // Covers moves of the current swatch by mouse or arrow keys, which pass through none of the
    // methods here.
    connect(strip_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { UpdateButtons(); });
    UpdateButtons();
}

// Handles Delete and Ctrl with the left or right arrow for the strip. Enter is left to the list,
// whose activated signal opens ChangeColor.
bool PaletteEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == strip_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrl = key->modifiers() & Qt::ControlModifier;
        if (key->key() == Qt::Key_Delete)
            RunHandler(this, [this] { RemoveColor(); });
        else if (ctrl && key->key() == Qt::Key_Left)
            RunHandler(this, [this] { MoveColor(-1); });
        else if (ctrl && key->key() == Qt::Key_Right)
            RunHandler(this, [this] { MoveColor(1); });
        else
            return QWidget::eventFilter(watched, event);
        // Keeps the key from the list even when the action had nothing to do, as with a move past
        // either end.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

const std::vector<TColor>& PaletteEditor::Colors() const {
    return model_->Colors();
}

void PaletteEditor::SetColors(std::vector<TColor> colors) {
    // The count is set while the model still holds the old colours; unblocked, the handler would
    // resize those and emit Edited.
    const QSignalBlocker blocker(count_);
    count_->setValue(int(colors.size()));
    model_->SetColors(std::move(colors));
    SetCurrentIndex(0);
}

// The row of the current swatch, or -1 when there is none; the callers test for a negative value
// before they use it as an index.
int PaletteEditor::CurrentIndex() const {
    return strip_->currentIndex().isValid() ? strip_->currentIndex().row() : -1;
}

void PaletteEditor::SetCurrentIndex(int index) {
    strip_->setCurrentIndex(model_->index(index));
    // Needed even though currentChanged does this too: after a removal the row can stay the same
    // while the number of colours, on which the buttons depend, has changed.
    UpdateButtons();
}

std::optional<TColor> PaletteEditor::AskColor(TColor initial, const QString& title) {
    const QColor chosen = QColorDialog::getColor(ToQColor(initial), this, title);
    // An invalid colour means the dialog was cancelled.
    if (!chosen.isValid())
        return std::nullopt;
    // Red goes in the lowest byte and blue in the third: red 255, green 128, blue 0 gives
    // 0x0080FF.
    return TColor(chosen.blue()) << 16 | TColor(chosen.green()) << 8 | TColor(chosen.red());
}

void PaletteEditor::AddColor() {
    // Checked before the dialog opens, so nobody picks a colour that then has no room.
    if (Colors().size() >= std::size_t(MaxSettingsColorCount))
        return;
    const int current = CurrentIndex();
    const TColor initial = current >= 0 ? Colors()[std::size_t(current)] : White;
    //: Title of the colour dialog that adds a colour.
    const std::optional<TColor> color = AskColor(initial, tr("Add a colour"));
    if (!color)
        return;
    // Directly after the current colour, or at the end when there is none: with row 2 current, the
    // new colour becomes row 3.
    const int at = current >= 0 ? current + 1 : int(Colors().size());
    model_->Insert(at, *color);
    // The count and the current swatch follow the model's change, so listeners to Edited find all
    // three in agreement.
    SetColorCount();
    SetCurrentIndex(at);
    emit Edited();
}

void PaletteEditor::ChangeColor() {
    const int current = CurrentIndex();
    if (current < 0)
        return;
    //: Title of the colour dialog; %1 is the colour's number.
    const std::optional<TColor> color =
        AskColor(Colors()[std::size_t(current)], tr("Colour %1").arg(current + 1));
    // Cancelling, or choosing the same colour again, is no edit.
    if (!color || *color == Colors()[std::size_t(current)])
        return;
    model_->SetColor(current, *color);
    emit Edited();
}

void PaletteEditor::RemoveColor() {
    const int current = CurrentIndex();
    // The Delete key gets here even while the button is disabled, so the limits are checked again.
    if (current < 0 || Colors().size() <= 1)
        return;
    model_->Remove(current);
    SetColorCount();
    // The next colour moves up into the freed row; after the last one goes, the new last is taken:
    // removing row 2 of 3 gives min(2, 1) = 1.
    SetCurrentIndex(std::min(current, int(Colors().size()) - 1));
    emit Edited();
}

void PaletteEditor::MoveColor(int step) {
    const int current = CurrentIndex();
    const int to = current + step;
    // The test of current is not covered by those of to: with no current colour, -1 + 1 gives 0,
    // which looks like a valid row.
    if (current < 0 || to < 0 || to >= int(Colors().size()))
        return;
    model_->Move(current, to);
    // The moved colour stays current, so repeated key presses carry the same one along.
    SetCurrentIndex(to);
    emit Edited();
}

void PaletteEditor::UsePalette(const std::vector<TColor>& colors) {
    // Choosing the palette already in use keeps the current swatch and emits nothing.
    if (colors == Colors())
        return;
    SetColors(colors);
    emit Edited();
}

void PaletteEditor::SetColorCount() {
    // The model has changed already and the caller emits Edited itself, so the box only has to
    // show the new number.
    const QSignalBlocker blocker(count_);
    count_->setValue(int(Colors().size()));
}

// Mirrors the conditions under which the actions return early. With three colours and row 2
// current, 2 + 1 < 3 is false, so only moving earlier is offered.
void PaletteEditor::UpdateButtons() {
    const int current = CurrentIndex();
    change_->setEnabled(current >= 0);
    remove_->setEnabled(current >= 0 && Colors().size() > 1);
    earlier_->setEnabled(current > 0);
    later_->setEnabled(current >= 0 && current + 1 < int(Colors().size()));
}
