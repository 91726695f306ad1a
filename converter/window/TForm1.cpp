/*
 * Passes edits, clicks and slider moves to the model, and shows what the model reports back
 * through the observer methods. The click, slider and text handlers work inside RunHandler; a
 * colour is noted as recent only after the model has taken the input. Construction has two steps:
 * the bare window first, then FinishControls, which makes the controls, fills the swatch and
 * connects the signals. The observer methods use those controls, so the model must not report a
 * change before they exist.
 */
#include "window/TForm1.h"

#include "errorbox/ErrorBox.h"
#include "model/DeveloperForms.h"
#include "model/NearestCssName.h"
#include "window/AccessibleRoles.h"
#include "window/ColorConversion.h"
#include "window/ContrastDialog.h"
#include "window/CustomColors.h"
#include "window/FieldEdit.h"
#include "window/NoSettings.h"
#include "window/Placement.h"
#include "window/RecentMenu.h"
#include "window/TAboutBox.h"
#include "window/TrackBar.h"

#include <QColorDialog>
#include <QContextMenuEvent>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

TForm1::TForm1(QWidget* parent) : TForm1(parent, WindowOnly{}) {
    FinishControls();
}

TForm1::TForm1(QWidget* parent, WindowOnly) : QWidget(parent), model_(this) {
    KeepNoSettings();
    InstallAccessibleRoles();
    BuildWindow();
}

// The constructor is private, so make_unique cannot call it. Of the direct children, those that
// are windows themselves, such as the context menu, are not shown at the end, or they would pop up
// with the form.
std::unique_ptr<TForm1> TForm1::ShowNew() {
    std::unique_ptr<TForm1> form(new TForm1(nullptr, WindowOnly{}));
    form->show();
    form->FinishControls();
    // Children made after their window shows stay hidden until shown themselves.
    for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            child->show();
    return form;
}

// BuildControls fills in the field texts but leaves the swatch uncoloured, so the swatch is set
// from the model here, once its panel exists.
void TForm1::FinishControls() {
    BuildControls();
    SwatchColorSet(model_.SwatchColor());
    ConnectHandlers();
}

// Defined here because the header only declares the dialog types that the unique_ptr members
// delete. The dialogs are also children of the window, but the members go first and a deleted
// child leaves its parent's list, so none is deleted twice.
TForm1::~TForm1() = default;

void TForm1::ConnectHandlers() {
    for (const Field field : AllFields) {
        connect(EditOf(field), &QLineEdit::textEdited, this,
                [this, field](const QString& text) { FieldEdited(field, text); });
    }
    // Indexed by the field's value, so Edit1, Edit2 and Edit3 must be 0, 1 and 2: Edit2 gets
    // SpeedButton2Click and speedButtons_[1].
    const std::array<void (TForm1::*)(), 3> applyField{
        &TForm1::SpeedButton1Click, &TForm1::SpeedButton2Click, &TForm1::SpeedButton3Click};
    for (const Field field : {Field::Edit1, Field::Edit2, Field::Edit3}) {
        const auto apply = applyField[static_cast<std::size_t>(field)];
        // Enter still reaches the field after its input path has run.
        connect(EditOf(field), &QLineEdit::returnPressed, this, apply);
        connect(EditOf(field), &FieldEdit::Left, this, apply);
        connect(speedButtons_[static_cast<std::size_t>(field)], &QToolButton::clicked, this, apply);
    }
    // These fields reach the model at each keystroke through textEdited; Enter or leaving only
    // records the result as recent.
    for (const Field field : {Field::RE, Field::GE, Field::BE}) {
        connect(EditOf(field), &QLineEdit::returnPressed, this, &TForm1::ColorBecameCurrent);
        connect(EditOf(field), &FieldEdit::Left, this, &TForm1::ColorBecameCurrent);
    }
    for (const Slider slider : {Slider::TrackBarR, Slider::TrackBarG, Slider::TrackBarB}) {
        connect(TrackBarOf(slider), &TrackBar::Moved, this,
                [this, slider](int position) { TrackBarChange(slider, position); });
    }
    connect(Button1_, &QPushButton::clicked, this, &TForm1::Button1Click);
    // About is found by its place, so it must stay the first action added to the menu.
    connect(PopupMenu1_->actions().constFirst(), &QAction::triggered, this, &TForm1::About1Click);
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    PopupMenu1_->popup(event->globalPos());
}

void TForm1::FieldTextChanged(Field field, const QString& text) {
    EditOf(field)->ReplaceText(text);
}

void TForm1::SliderChanged(Slider slider, SliderState state) {
    TrackBar* bar = TrackBarOf(slider);
    // setValue emits neither of the signals that Moved is made from, so the model's own update
    // does not come back as user input.
    bar->setValue(state.Position);
    bar->SetSelEnd(state.SelEnd);
}

void TForm1::SwatchColorSet(TColor color) {
    QPalette palette = Panel1_->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    Panel1_->setPalette(palette);
    // The tooltip shows the name as CSS spells it; a screen reader says it in words.
    const QString html = FormatColor(DeveloperForm::Html, color);
    const CssNameMatch name = NearestCssName(color);
    //: The swatch's tooltip and description: its colour as #RRGGBB, then its CSS name or
    //: "nearest: " and the nearest one.
    Panel1_->setToolTip(tr("%1, %2").arg(html, CssNameText(name)));
    Panel1_->setAccessibleDescription(tr("%1, %2").arg(html, CssNameSpoken(name)));
    // Until the contrast dialog is first used there is nothing to update; Contrast1Click hands it
    // the current colour when it opens.
    if (contrast_)
        contrast_->SetCurrent(color);
}

void TForm1::FieldEdited(Field field, const QString& text) {
    RunHandler(this, [&] { model_.EditText(field, text); });
}

void TForm1::TakeColor(TColor color) {
    model_.ColorTaken(color);
    ColorBecameCurrent();
}

// Reads the colour from the model, so it must run after the model has changed.
void TForm1::ColorBecameCurrent() {
    recentMenu_->Remember(model_.SwatchColor());
}

void TForm1::SpeedButton1Click() {
    RunHandler(this, [this] {
        model_.HEXclick();
        ColorBecameCurrent();
    });
}

void TForm1::SpeedButton2Click() {
    RunHandler(this, [this] {
        model_.BGRHexInput();
        ColorBecameCurrent();
    });
}

void TForm1::SpeedButton3Click() {
    RunHandler(this, [this] {
        model_.IndexInput();
        ColorBecameCurrent();
    });
}

void TForm1::TrackBarChange(Slider slider, int position) {
    RunHandler(this, [&] {
        model_.TrackBarChange(slider, position);
        // A drag from 10 to 40 updates the model on the way, but only the release, when the slider
        // is no longer down, records the colour. A key press records it at once.
        if (!TrackBarOf(slider)->isSliderDown())
            ColorBecameCurrent();
    });
}

// A cancelled dialog leaves the custom colours as they were before it opened.
void TForm1::Button1Click() {
    RunHandler(this, [this] {
        // Qt shares the custom colours between its colour dialogs, so they are copied before the
        // user can change them.
        const QList<QColor> customColors = SaveCustomColors();
        QColorDialog& dialog = ColorDialog1();
        dialog.setCurrentColor(ToQColor(model_.DialogColor()));
        // The position is worked out from the size, so the dialog takes its proper size before it
        // is placed.
        dialog.adjustSize();
        dialog.move(ColorDialogPosition(screen()->availableGeometry(), dialog.size()));
        if (dialog.exec() == QDialog::Accepted) {
            model_.ColorDialogAccepted(FromQColor(dialog.selectedColor()));
            ColorBecameCurrent();
        } else {
            RestoreCustomColors(customColors);
        }
    });
}

void TForm1::About1Click() {
    RunHandler(this, [this] {
        TAboutBox& about = AboutBox();
        about.move(CentredPosition(screen()->geometry(), about.size()));
        about.exec();
    });
}

void TForm1::Contrast1Click() {
    RunHandler(this, [this] { Contrast().Open(model_.SwatchColor()); });
}
