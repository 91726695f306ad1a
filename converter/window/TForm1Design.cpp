#include "window/TForm1.h"

#include "window/AccessibleRoles.h"
#include "window/ContrastDialog.h"
#include "window/DesignedLabel.h"
#include "window/DeveloperActions.h"
#include "window/DialogFlags.h"
#include "window/FieldEdit.h"
#include "window/RecentMenu.h"
#include "window/Resources.h"
#include "window/TAboutBox.h"
#include "window/TrackBar.h"
#include "window/VclFont.h"

#include <QColorDialog>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

template <class W> W* Place(W* widget, const char* name, const QRect& geometry) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

// A bevel is named for screen readers by its hint.
void AddBevel(QWidget* parent, const char* name, const QString& hint, const QRect& geometry) {
    auto* bevel = Place(new AccessibleFrame(QAccessible::Grouping, parent), name, geometry);
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevel->setToolTip(hint);
    bevel->setAccessibleName(hint);
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
    return AddDesignedLabel(parent, name, text, geometry, VclFont(13, true));
}

QToolButton* AddSpeedButton(QWidget* parent, const char* name, const QString& spokenName, int x,
                            int y, const QPixmap& tick) {
    auto* button = Place(new QToolButton(parent), name, {x, y, 23, 22});
    button->setAccessibleName(spokenName);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(tick);
    button->setIconSize(QSize(16, 16));
    return button;
}

} // namespace

void TForm1::BuildWindow() {
    setObjectName(QStringLiteral("Form1"));
    //: The program's name, as the window's title.
    setWindowTitle(tr("Chromik"));
    setWindowIcon(ProgramIcon());
    setWindowFlags(DialogFrameFlags);
    setFixedSize(194, 403);
    setFont(VclFont(11));
}

void TForm1::BuildControls() {
    Panel1_ = Place(new AccessibleFrame(QAccessible::Graphic, this), "Panel1", {0, 8, 191, 105});
    //: Screen readers' name for the swatch that shows the colour
    Panel1_->setAccessibleName(tr("Colour"));
    Panel1_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1_->setAutoFillBackground(true);

    // Bevels first, so that the controls on them lie on top.
    //: The tooltip of the group of Windows forms: BGR hex and the palette index.
    AddBevel(this, "Bevel1", tr("for Win32"), {0, 120, 190, 65});
    //: The tooltip of the group of web forms: RGB hex and the R, G, B sliders.
    AddBevel(this, "Bevel2", tr("HTML (for internet)"), {0, 194, 190, 175});

    // Each field comes after its label, which names it for screen readers as its buddy.
    const auto addEdit = [this](QLabel* label, Field field, const char* name, QRect geometry,
                                int fontHeight) {
        auto* edit = Place(new FieldEdit(this), name, geometry);
        label->setBuddy(edit);
        edit->setFont(VclFont(fontHeight, true));
        edit->setMaxLength(MaxLength(field));
        edit->setText(model_.Text(field));
        edits_[static_cast<std::size_t>(field)] = edit;
        return edit;
    };

    const QPixmap tick = TickImage();
    addEdit(AddLabel(this, "Label5", tr("BGR - HEX:"), {8, 126, 80, 16}), Field::Edit2, "Edit2",
            {96, 123, 65, 24}, 13);
    //: Screen readers' name for the tick button beside the BGR hex field
    speedButtons_[1] = AddSpeedButton(this, "SpeedButton2", tr("Apply BGR - HEX"), 161, 124, tick);
    //: The palette index ("c." for colour).
    addEdit(AddLabel(this, "Label6", tr("Index c."), {8, 158, 54, 16}), Field::Edit3, "Edit3",
            {72, 155, 89, 24}, 13);
    //: Screen readers' name for the tick button beside the colour index field
    speedButtons_[2] = AddSpeedButton(this, "SpeedButton3", tr("Apply Index c."), 161, 156, tick);

    addEdit(AddLabel(this, "Label1", tr("RGB - HEX:"), {8, 200, 80, 16}), Field::Edit1, "Edit1",
            {88, 197, 73, 24}, 13);
    //: Screen readers' name for the tick button beside the RGB hex field
    speedButtons_[0] = AddSpeedButton(this, "SpeedButton1", tr("Apply RGB - HEX"), 163, 198, tick);
    // The hex and index fields are reached with the mouse only.
    for (const Field field : {Field::Edit1, Field::Edit2, Field::Edit3})
        EditOf(field)->setFocusPolicy(Qt::ClickFocus);

    //: Red, beside its field and slider.
    addEdit(AddLabel(this, "Label2", tr("R"), {8, 233, 12, 16}), Field::RE, "RE", {24, 230, 33, 21},
            11);
    //: Green.
    addEdit(AddLabel(this, "Label3", tr("G"), {72, 232, 12, 16}), Field::GE, "GE",
            {88, 230, 33, 21}, 11);
    //: Blue.
    addEdit(AddLabel(this, "Label4", tr("B"), {136, 232, 11, 16}), Field::BE, "BE",
            {152, 230, 33, 21}, 11);

    const std::array<const char*, 3> trackBarNames{"TrackBarR", "TrackBarG", "TrackBarB"};
    const std::array<QString, 3> spokenNames{
        //: Screen readers' name for the red slider, as the label of the red field
        tr("R"),
        //: Screen readers' name for the green slider, as the label of the green field
        tr("G"),
        //: Screen readers' name for the blue slider, as the label of the blue field
        tr("B")};
    for (std::size_t i = 0; i < trackBars_.size(); ++i) {
        trackBars_[i] =
            Place(new TrackBar(this), trackBarNames[i], {16 + 64 * int(i), 256, 45, 110});
        trackBars_[i]->setAccessibleName(spokenNames[i]);
    }

    Button1_ = Place(new QPushButton(tr("Color dialog >>>"), this), "Button1", {0, 376, 191, 25});
    Button1_->setFont(VclFont(13, true));

    setTabOrder(Button1_, EditOf(Field::BE));
    setTabOrder(EditOf(Field::BE), EditOf(Field::GE));
    setTabOrder(EditOf(Field::GE), EditOf(Field::RE));
    setTabOrder(EditOf(Field::RE), trackBars_[0]);
    setTabOrder(trackBars_[0], trackBars_[1]);
    setTabOrder(trackBars_[1], trackBars_[2]);
    Button1_->setFocus();

    PopupMenu1_ = new QMenu(this);
    PopupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1_->addAction(tr("About"))->setObjectName(QStringLiteral("About1"));
    developerActions_ = new DeveloperActions(
        this, PopupMenu1_, [this] { return model_.SwatchColor(); },
        [this](TColor color) { TakeColor(color); });
    recentMenu_ = new RecentMenu(this, PopupMenu1_, [this](TColor color) { TakeColor(color); });
    recentMenu_->Remember(model_.SwatchColor());
    //: The context menu's item that opens the dialog checking the colour's contrast.
    QAction* contrast = PopupMenu1_->addAction(tr("Contrast…"));
    contrast->setObjectName(QStringLiteral("Contrast1"));
    contrast->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    // In the window too, so that the shortcut works while the menu is closed.
    addAction(contrast);
    connect(contrast, &QAction::triggered, this, &TForm1::Contrast1Click);
}

QColorDialog& TForm1::ColorDialog1() {
    if (!ColorDialog1_) {
        ColorDialog1_ = std::make_unique<QColorDialog>(this);
        ColorDialog1_->setObjectName(QStringLiteral("ColorDialog1"));
        ColorDialog1_->setOption(QColorDialog::DontUseNativeDialog);
    }
    return *ColorDialog1_;
}

ContrastDialog& TForm1::Contrast() {
    if (!contrast_)
        contrast_ =
            std::make_unique<ContrastDialog>(this, [this](TColor color) { TakeColor(color); });
    return *contrast_;
}

TAboutBox& TForm1::AboutBox() {
    if (!AboutBox_)
        AboutBox_ = std::make_unique<TAboutBox>(this);
    return *AboutBox_;
}
