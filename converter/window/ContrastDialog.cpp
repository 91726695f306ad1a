/*
 * Shows the contrast between the window's current colour and a second one chosen in the dialog.
 * The state is current_ and second_; Open, SetCurrent and SetSecond change them and then call
 * ShowContrast, which rewrites the swatches, values, samples, ratio and levels from that pair. The
 * second colour comes from the clipboard, the screen picker, a colour dialog or a swap, and the
 * swap also hands a colour back to the window through take_.
 */
#include "window/ContrastDialog.h"

#include "errorbox/ErrorBox.h"
#include "model/ColorText.h"
#include "model/Contrast.h"
#include "model/DeveloperForms.h"
#include "window/ColorConversion.h"
#include "window/CustomColors.h"
#include "window/DialogFlags.h"
#include "window/Placement.h"
#include "window/ScreenPicker.h"

#include <QClipboard>
#include <QColorDialog>
#include <QCursor>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>

#include <utility>

namespace {

constexpr QSize SwatchSize(120, 60);

QString Html(TColor color) {
    return FormatColor(DeveloperForm::Html, color);
}

// The background shows only on a widget that fills its own background, which BuildControls turns
// on for the swatches and samples.
void Paint(QWidget* widget, TColor background, TColor text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(background));
    palette.setColor(QPalette::WindowText, ToQColor(text));
    widget->setPalette(palette);
}

QString LevelName(ContrastLevel level) {
    switch (level) {
    case ContrastLevel::AaNormal:
        //: WCAG 2 level AA for normal text, which needs a ratio of 4.5:1.
        return ContrastDialog::tr("AA, normal text (4.5:1)");
    case ContrastLevel::AaLarge:
        //: WCAG 2 level AA for large text, which needs a ratio of 3:1.
        return ContrastDialog::tr("AA, large text (3:1)");
    case ContrastLevel::AaaNormal:
        //: WCAG 2 level AAA for normal text, which needs a ratio of 7:1.
        return ContrastDialog::tr("AAA, normal text (7:1)");
    case ContrastLevel::AaaLarge:
        //: WCAG 2 level AAA for large text, which needs a ratio of 4.5:1.
        return ContrastDialog::tr("AAA, large text (4.5:1)");
    }
    return {};
}

} // namespace

// The order of the calls matters: ConnectHandlers and ShowContrast both use the widgets that
// BuildControls makes.
ContrastDialog::ContrastDialog(QWidget* window, std::function<void(TColor)> take)
    : QDialog(window, DialogFrameFlags), take_(std::move(take)) {
    setObjectName(QStringLiteral("ContrastDialog"));
    //: The title of the dialog that checks the contrast of two colours.
    setWindowTitle(tr("Contrast"));
    BuildControls();
    ConnectHandlers();
    ShowContrast();
}

// The std::unique_ptr that holds the colour dialog needs the complete QColorDialog type where this
// destructor is defined.
ContrastDialog::~ContrastDialog() = default;

void ContrastDialog::BuildControls() {
    auto* grid = new QGridLayout(this);
    // The layout fixes the dialog at its size hint, so the user cannot resize it and it follows
    // its contents.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    const std::array<QString, 2> titles{tr("Current colour"), tr("Second colour")};
    const std::array<const char*, 2> names{"CurrentSwatch", "SecondSwatch"};
    for (int i = 0; i < 2; ++i) {
        // The colours take columns 0 and 2, which leaves column 1 for the swap button.
        const int column = 2 * i;
        grid->addWidget(new QLabel(titles[i], this), 0, column, Qt::AlignHCenter);
        swatches_[i] = new QFrame(this);
        swatches_[i]->setObjectName(QLatin1String(names[i]));
        swatches_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        swatches_[i]->setAutoFillBackground(true);
        swatches_[i]->setFixedSize(SwatchSize);
        swatches_[i]->setAccessibleName(titles[i]);
        grid->addWidget(swatches_[i], 1, column);
        values_[i] = new QLabel(this);
        values_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(values_[i], 2, column, Qt::AlignHCenter);
    }
    //: Exchanges the two colours: the second becomes the current colour.
    swap_ = new QPushButton(tr("Swap"), this);
    swap_->setObjectName(QStringLiteral("SwapColors"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one of them.
    swap_->setAutoDefault(false);
    grid->addWidget(swap_, 1, 1);

    auto* sources = new QHBoxLayout;
    //: Takes the second colour from the clipboard.
    paste_ = new QPushButton(tr("Paste"), this);
    paste_->setObjectName(QStringLiteral("PasteSecond"));
    paste_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    pick_ = new QPushButton(tr("Pick from screen"), this);
    pick_->setObjectName(QStringLiteral("PickSecond"));
    pick_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    choose_ = new QPushButton(tr("Colour dialog…"), this);
    choose_->setObjectName(QStringLiteral("ChooseSecond"));
    for (QPushButton* button : {paste_, pick_, choose_}) {
        button->setAutoDefault(false);
        sources->addWidget(button);
    }
    grid->addLayout(sources, 3, 0, 1, 3);

    grid->addWidget(new QLabel(tr("Contrast ratio:"), this), 4, 0);
    ratio_ = new QLabel(this);
    ratio_->setObjectName(QStringLiteral("ContrastRatio"));
    ratio_->setAccessibleName(tr("Contrast ratio"));
    QFont large = ratio_->font();
    large.setBold(true);
    // A font whose size was set in pixels reports a point size of -1, so the size is scaled in
    // whichever unit the font uses.
    if (large.pointSizeF() > 0)
        large.setPointSizeF(large.pointSizeF() * 1.5);
    else
        large.setPixelSize(large.pixelSize() * 3 / 2);
    ratio_->setFont(large);
    grid->addWidget(ratio_, 4, 1, 1, 2);

    // Matched by position with AllContrastLevels, so the order here must follow that array.
    const std::array<const char*, 4> levelNames{"AaNormal", "AaLarge", "AaaNormal", "AaaLarge"};
    for (std::size_t i = 0; i < AllContrastLevels.size(); ++i) {
        // The four levels fill rows 5 to 8. The samples at 9 and 10 and the buttons at 11 have
        // fixed rows, so another level means moving them.
        const int row = 5 + int(i);
        auto* name = new QLabel(LevelName(AllContrastLevels[i]), this);
        grid->addWidget(name, row, 0, 1, 2);
        levels_[i] = new QLabel(this);
        levels_[i]->setObjectName(QLatin1String(levelNames[i]));
        // The label itself says only "pass" or "fail", so it borrows the level's text as its name.
        levels_[i]->setAccessibleName(name->text());
        grid->addWidget(levels_[i], row, 2);
    }

    const std::array<const char*, 2> sampleNames{"CurrentOnSecond", "SecondOnCurrent"};
    for (int i = 0; i < 2; ++i) {
        samples_[i] = new QLabel(this);
        samples_[i]->setObjectName(QLatin1String(sampleNames[i]));
        samples_[i]->setAutoFillBackground(true);
        samples_[i]->setMargin(6);
        grid->addWidget(samples_[i], 9 + i, 0, 1, 3);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so a click on it arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 11, 0, 1, 3);

    picker_ = MakeScreenPicker(this);
    picker_->setObjectName(QStringLiteral("SecondPicker"));
    // The first state is read directly, since AvailabilityChanged is not connected until
    // ConnectHandlers runs.
    ShowPickAvailability();
}

void ContrastDialog::ConnectHandlers() {
    connect(swap_, &QPushButton::clicked, this, [this] { RunHandler(this, [this] { Swap(); }); });
    connect(paste_, &QPushButton::clicked, this,
            [this] { RunHandler(this, [this] { PasteSecond(); }); });
    connect(choose_, &QPushButton::clicked, this,
            [this] { RunHandler(this, [this] { ChooseSecond(); }); });
    connect(pick_, &QPushButton::clicked, this,
            [this] { RunHandler(this, [this] { picker_->Start(); }); });
    connect(picker_, &ScreenPicker::Picked, this,
            [this](TColor color) { RunHandler(this, [&] { SetSecond(color); }); });
    connect(picker_, &ScreenPicker::Failed, this, &ContrastDialog::ShowProblem);
    connect(picker_, &ScreenPicker::AvailabilityChanged, this,
            &ContrastDialog::ShowPickAvailability);
}

// A hidden dialog starts afresh, with a new second colour and a place beside the window. One that
// is already visible keeps its second colour and position, takes the new current colour and comes
// to the front.
void ContrastDialog::Open(TColor current) {
    current_ = current;
    if (!isVisible()) {
        second_ = StrongerOfWhiteAndBlack(current);
        // The texts must be in place before adjustSize, which measures them, and the size must be
        // settled before the position is worked out from it.
        ShowContrast();
        adjustSize();
        const QWidget* window = parentWidget();
        move(BesidePosition(window->frameGeometry(), frameGeometry().size(),
                            window->screen()->availableGeometry()));
    }
    ShowContrast();
    show();
    raise();
    activateWindow();
}

void ContrastDialog::SetCurrent(TColor current) {
    // An unchanged colour needs no redraw. Swap relies on this too: if take_ has already led to a
    // call with the same colour, its own call does nothing.
    if (current == current_)
        return;
    current_ = current;
    ShowContrast();
}

void ContrastDialog::SetSecond(TColor second) {
    second_ = second;
    ShowContrast();
}

void ContrastDialog::ShowContrast() {
    const std::array<TColor, 2> colors{current_, second_};
    for (int i = 0; i < 2; ++i) {
        // Background and text get the same colour here, so the swatch is plain. Each sample below
        // draws its own colour on the other one, colors[1 - i].
        Paint(swatches_[i], colors[i], colors[i]);
        values_[i]->setText(Html(colors[i]));
        swatches_[i]->setAccessibleDescription(Html(colors[i]));
        Paint(samples_[i], colors[1 - i], colors[i]);
        //: A line of text drawn in the first colour on the second, both as #RRGGBB.
        samples_[i]->setText(tr("Sample text, %1 on %2").arg(Html(colors[i]), Html(colors[1 - i])));
    }
    // The ratio text and the verdicts come from this same whole number, so both judge one value.
    const int hundredths = ContrastHundredths(current_, second_);
    ratio_->setText(ContrastRatioText(hundredths));
    //: The two colours pass a WCAG 2 level.
    const QString pass = tr("pass");
    //: The two colours fail a WCAG 2 level.
    const QString fail = tr("fail");
    for (std::size_t i = 0; i < AllContrastLevels.size(); ++i)
        levels_[i]->setText(Passes(hundredths, AllContrastLevels[i]) ? pass : fail);
}

void ContrastDialog::Swap() {
    // Saved first, because take_ may change current_ before it returns. With white as current and
    // black as second, the window takes black, current_ becomes black and second_ ends up white.
    const TColor formerCurrent = current_;
    take_(second_);
    SetCurrent(second_);
    SetSecond(formerCurrent);
}

// Any form the window's "Paste colour" reads; what was clamped or not understood shows in a
// tooltip.
void ContrastDialog::PasteSecond() {
    // Text that gives no colour leaves the second colour as it was and shows the problem; a colour
    // that was read may still come with a note.
    const ColorTextResult read = ParseColorText(QGuiApplication::clipboard()->text());
    if (read.Color)
        SetSecond(*read.Color);
    const QString said = read.Color ? read.Note : read.Problem;
    if (!said.isEmpty())
        ShowProblem(said);
}

// As the window's colour dialog: custom colours are kept only when the dialog is confirmed.
void ContrastDialog::ChooseSecond() {
    if (!colorDialog_) {
        // Made at the first use and then kept. The unique_ptr deletes it before the base class
        // deletes its remaining children, so having this dialog as parent does not delete it
        // twice.
        colorDialog_ = std::make_unique<QColorDialog>(this);
        colorDialog_->setObjectName(QStringLiteral("SecondColorDialog"));
        colorDialog_->setOption(QColorDialog::DontUseNativeDialog);
    }
    // QColorDialog shares its custom colours across the application, so edits would outlast a
    // cancelled dialog. They are copied before exec and put back unless it is accepted.
    const QList<QColor> customColors = SaveCustomColors();
    // The dialog is reused and would otherwise open with the colour of its last use.
    colorDialog_->setCurrentColor(ToQColor(second_));
    if (colorDialog_->exec() == QDialog::Accepted)
        SetSecond(FromQColor(colorDialog_->selectedColor()));
    else
        RestoreCustomColors(customColors);
}

void ContrastDialog::ShowPickAvailability() {
    // An empty text means that picking is possible. Any other text disables the button and, as its
    // tooltip, tells why.
    pick_->setEnabled(picker_->Unavailable().isEmpty());
    pick_->setToolTip(picker_->Unavailable());
}

// Serves the picker's failures as well as the notes and problems of pasting. The text appears at
// the mouse pointer, even when a shortcut started the action.
void ContrastDialog::ShowProblem(const QString& problem) {
    QToolTip::showText(QCursor::pos(), problem, this);
}
