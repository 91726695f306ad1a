/*
 * Edits a copy of the saved settings, wanted_, and compares it with what the session holds to tell
 * whether anything is unsaved. A control's signal writes its value into wanted_ and calls Changed,
 * which refreshes the title mark, preview, notes and status. ShowValues goes the other way, from
 * wanted_ to the controls, with their signals blocked. Save passes wanted_ to the session and
 * shows the state that comes back. The tabs must be built before the first ShowValues, which uses
 * their controls.
 */
#include "window/SettingsWindow.h"

#include "document/OptionValues.h"
#include "errorbox/ErrorBox.h"
#include "layout/MainLayout.h"
#include "palette/PaintPalette.h"
#include "window/OptionRows.h"
#include "window/PaletteEditor.h"
#include "window/PalettePreview.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Wider outlines than the 110-pixel panel show nothing more.
constexpr int WidestOutline = 110;
// Shown as the scanning step while scanning is off, when the stored 0 gives no step to show. It
// becomes the real step if scanning is then turned on.
constexpr int DefaultScanStep = 1500;

QString ShownPath(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// Made without a parent; it gets one through the layout it is added to.
QLabel* Heading(const QString& text) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// wanted_ is filled from session_, not from the parameter, which has been moved from by then. This
// relies on session_ being declared before wanted_ in the class, as members are initialised in
// that order.
SettingsWindow::SettingsWindow(std::unique_ptr<SettingsSession> session, QSize screen,
                               QWidget* parent)
    : QWidget(parent), session_(std::move(session)), wanted_(session_->Saved()), screen_(screen) {
    setObjectName(QStringLiteral("SettingsWindow"));
    //: The window's title; %1 is the settings file's path. [*] marks unsaved changes.
    setWindowTitle(tr("%1[*] – Pinsola Settings").arg(ShownPath(session_->Target().File)));
    setAccessibleName(tr("Pinsola Settings"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FileRow());
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SettingsTabs"));
    tabs->setAccessibleName(tr("Settings"));
    //: A tab: the palette and the palette panel.
    tabs->addTab(PaletteTab(screen), tr("&Palette"));
    //: A tab: every other option.
    tabs->addTab(ProgramTab(), tr("&Options"));
    layout->addWidget(tabs, 1);

    auto* bottom = new QHBoxLayout;
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("StatusLabel"));
    status_->setWordWrap(true);
    status_->setAccessibleName(tr("Status"));
    auto* save = new QPushButton(tr("&Save"), this);
    save->setObjectName(QStringLiteral("SaveButton"));
    save->setAccessibleName(tr("Save"));
    //: Explains the Save button.
    save->setAccessibleDescription(tr("Writes the settings into the file (Ctrl+S)."));
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setAccessibleName(tr("Close"));
    bottom->addWidget(status_, 1);
    bottom->addWidget(save);
    bottom->addWidget(close);
    layout->addLayout(bottom);

    connect(save, &QPushButton::clicked, this, [this] { Save(); });
    // Goes through closeEvent, so the button asks about unsaved changes just as the window frame
    // does.
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* saveKeys = new QShortcut(QKeySequence::Save, this);
    connect(saveKeys, &QShortcut::activated, this, [this] { Save(); });

    // Comes last because it reaches the controls of both tabs, the preview, the notes and the
    // status label.
    ShowValues();
    resize(960, 700);
}

SettingsWindow::~SettingsWindow() = default;

QWidget* SettingsWindow::FileRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    //: Before the settings file's path.
    auto* caption = new QLabel(tr("Settings file:"), row);
    auto* path = new QLabel(ShownPath(session_->Target().File), row);
    path->setObjectName(QStringLiteral("FilePath"));
    path->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    path->setAccessibleName(tr("Settings file"));
    auto* open = new QPushButton(tr("Open &folder"), row);
    open->setObjectName(QStringLiteral("OpenFolderButton"));
    open->setAccessibleName(tr("Open folder"));
    //: Explains the Open folder button.
    open->setAccessibleDescription(tr("Shows the settings file's folder in the file manager."));
    connect(open, &QPushButton::clicked, this,
            [this] { RunHandler(this, [this] { OpenFolder(); }); });
    layout->addWidget(caption);
    layout->addWidget(path, 1);
    layout->addWidget(open);
    return row;
}

// Makes a check box tied to one settings key. The box is named after the key's text without its
// last character, so tlacitko_zpet= gives tlacitko_zpetBox. It is also entered in switches_, from
// which ShowValues fills it; a box made in another way needs its own handling there, as scanning_
// has.
QCheckBox* SettingsWindow::Switch(QVBoxLayout* layout, SettingsKey key, const QString& text,
                                  const QString& explanation) {
    QCheckBox* box = AddSwitch(
        layout, QString::fromLatin1(SettingsKeyText(key)).chopped(1) + QStringLiteral("Box"), text,
        explanation);
    // The key is captured by value because the handler runs long after this method has returned.
    connect(box, &QCheckBox::toggled, this, [this, key](bool on) {
        SetOptionValue(wanted_, key, on);
        Changed();
    });
    switches_[key] = box;
    return box;
}

// The counterpart of Switch for a number, named with Spin at the end and entered in numbers_.
// minimum and maximum limit what the user can enter, though ShowValues may raise the maximum for a
// value already in the file.
QSpinBox* SettingsWindow::Number(QVBoxLayout* layout, SettingsKey key, const QString& label,
                                 const QString& explanation, int minimum, int maximum) {
    QSpinBox* spin = AddNumber(
        layout, QString::fromLatin1(SettingsKeyText(key)).chopped(1) + QStringLiteral("Spin"),
        label, explanation, minimum, maximum);
    connect(spin, &QSpinBox::valueChanged, this, [this, key](int value) {
        SetOptionValue(wanted_, key, value);
        Changed();
    });
    numbers_[key] = spin;
    return spin;
}

// Builds the palette controls on the left and the preview with its notes on the right. The widget
// has no parent until addTab takes it.
QWidget* SettingsWindow::PaletteTab(QSize screen) {
    auto* tab = new QWidget;
    auto* columns = new QHBoxLayout(tab);
    auto* left = new QVBoxLayout;
    palette_ = new PaletteEditor(tab);
    palette_->setObjectName(QStringLiteral("PaletteEditor"));
    // The editor keeps its own list, so the whole palette is copied into wanted_ at an edit.
    // SetColors does not emit Edited, which keeps ShowValues from coming back through here.
    connect(palette_, &PaletteEditor::Edited, this, [this] {
        wanted_.Palette = palette_->Colors();
        Changed();
    });
    left->addWidget(palette_, 1);
    left->addWidget(Heading(tr("Palette panel")));
    //: The control of roztahni_paletu= (a settings key, never translated).
    Switch(left, SettingsKey::StretchPalette, tr("S&tretch the rows"),
           tr("The rows of swatches share the height of the screen. Off: each row is 50 pixels "
              "high, and rows that do not fit are cut off."));
    //: The control of roztahni_barvu= (a settings key, never translated).
    Switch(left, SettingsKey::StretchCurrentColor, tr("Large current-colour &disc"),
           tr("The disc that shows the current colour fills the room below the swatches. Off: "
              "it keeps its size at the bottom of the panel."));
    //: The control of tloustka_ramecku= (a settings key, never translated).
    Number(left, SettingsKey::SwatchFrameWidth, tr("Swatch outline &width:"),
           tr("The width in pixels of the black line around each swatch; 0 draws the thinnest "
              "line."),
           0, WidestOutline);
    // Spare width is shared three to one between the controls and the preview.
    columns->addLayout(left, 3);

    auto* right = new QVBoxLayout;
    //: Above the preview; %1 x %2 is the screen's size in pixels.
    auto* caption = new QLabel(
        tr("The palette panel on this %1 × %2 screen:").arg(screen.width()).arg(screen.height()));
    caption->setWordWrap(true);
    preview_ = new PalettePreview(screen, tab);
    preview_->setObjectName(QStringLiteral("PalettePreview"));
    preview_->setAccessibleName(tr("Preview of the palette panel"));
    paletteNotes_ = new QLabel(tab);
    paletteNotes_->setObjectName(QStringLiteral("PaletteNotes"));
    paletteNotes_->setWordWrap(true);
    paletteNotes_->setAccessibleName(tr("Palette notes"));
    right->addWidget(caption);
    right->addWidget(preview_, 1);
    right->addWidget(paletteNotes_);
    columns->addLayout(right, 1);
    return tab;
}

// Builds the remaining options in one column inside a scroll area, so that they stay reachable in
// a low window.
QWidget* SettingsWindow::ProgramTab() {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(Heading(tr("Leaving and starting")));
    //: The control of konec_na_esc= (a settings key, never translated).
    Switch(layout, SettingsKey::ExitOnEsc, tr("&Esc ends Pinsola"),
           tr("The Esc key closes Pinsola. Turn it off so that a child cannot end it by "
              "accident."));
    //: The control of zavripromaz_temp= (a settings key, never translated).
    Switch(layout, SettingsKey::ClearWorkOnClose, tr("Forget unfinished pictures at the e&nd"),
           tr("On: unfinished colourings are thrown away when Pinsola ends. Off: the picture on "
              "screen is kept for the next time."));
    //: The control of otevripromaz_temp= (a settings key, never translated).
    Switch(layout, SettingsKey::ClearWorkOnOpen, tr("Start &with fresh pictures"),
           tr("On: Pinsola empties its work folder when it starts. Off: unfinished colourings "
              "from the last time come back."));

    layout->addWidget(Heading(tr("Buttons for families and classrooms")));
    //: The control of tlacitko_zpet= (a settings key, never translated).
    Switch(layout, SettingsKey::UndoButton, tr("&Undo button"),
           tr("An Undo button on the bottom bar, and Ctrl+Z; Ctrl+Y puts a fill back."));
    //: The control of pocet_zpet= (a settings key, never translated).
    Number(layout, SettingsKey::UndoSteps, tr("Fills Undo can &take back:"),
           tr("How many of the latest fills Undo can take back, from 1 to 1000."), MinUndoSteps,
           MaxUndoSteps);
    //: The control of tlacitko_tisk= (a settings key, never translated).
    Switch(layout, SettingsKey::PrintButton, tr("P&rint button"),
           tr("A Print button on the bottom bar, and Ctrl+P."));
    //: The control of tlacitko_ulozit= (a settings key, never translated).
    Switch(layout, SettingsKey::SaveButton, tr("Save-my-picture &button"),
           tr("A button that keeps a copy of the picture in the Pictures folder, under Pinsola, "
              "and Ctrl+S."));
    //: The control of tlacitko_obrazky= (a settings key, never translated).
    Switch(layout, SettingsKey::PictureButton, tr("P&ictures button"),
           tr("A Pictures button on the bottom bar, and the Home key: a grid of every picture to "
              "pick one from."));
    //: The control of ukladat_prubezne= (a settings key, never translated).
    Switch(layout, SettingsKey::SaveAsYouGo, tr("Save after every fi&ll"),
           tr("The unfinished picture is saved after each fill, so that it survives a power cut "
              "when unfinished pictures are kept."));

    layout->addWidget(Heading(tr("One switch")));
    //: The control of skenovani= being on (a settings key, never translated).
    scanning_ = AddSwitch(layout, QStringLiteral("skenovaniBox"), tr("One-switch sc&anning"),
                          tr("Pinsola highlights the swatches, the picture's areas and the "
                             "buttons in turn; Space, Enter, a mouse press or a touch anywhere "
                             "acts on the highlighted one."));
    // Two controls share the one ScanStep value: 0 means scanning is off, and another value is the
    // step. The step is made through Number, so it lands in numbers_ and ShowValues has to treat
    // it apart.
    QSpinBox* step = Number(layout, SettingsKey::ScanStep, tr("Scanning step in &milliseconds:"),
                            //: Explains the value of skenovani=.
                            tr("How long each item stays highlighted, from 300 to 10000."),
                            MinScanStep, MaxScanStep);
    // Turning scanning off stores 0 but leaves the number in the spin box, so turning it on again
    // restores it: 2000, then 0, then 2000. The spin box is disabled meanwhile; otherwise its own
    // handler could write a step over the 0 and turn scanning on while the check box is clear.
    connect(scanning_, &QCheckBox::toggled, this, [this, step](bool on) {
        wanted_.ScanStep = on ? step->value() : 0;
        step->setEnabled(on);
        Changed();
    });
    layout->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("OptionsScroll"));
    // The scroll area takes ownership of content, which was made without a parent.
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes straight to the options, and the area scrolls to the one with the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setAccessibleName(tr("Options"));
    return scroll;
}

// Copies wanted_ into the controls. Signals are blocked because the handlers would write back into
// wanted_ and run Changed once per control; a single call at the end does that work instead.
void SettingsWindow::ShowValues() {
    for (const auto& [key, box] : switches_) {
        const QSignalBlocker blocker(box);
        box->setChecked(OptionValue(wanted_, key) != 0);
    }
    for (const auto& [key, spin] : numbers_) {
        const QSignalBlocker blocker(spin);
        // The stored 0 lies below the spin box's minimum, so the default is shown in its place and
        // the box is disabled. wanted_ keeps its 0, and the settings do not count as changed.
        if (key == SettingsKey::ScanStep) {
            spin->setValue(wanted_.ScanStep == 0 ? DefaultScanStep : wanted_.ScanStep);
            spin->setEnabled(wanted_.ScanStep != 0);
            continue;
        }
        // A wider outline than the controls offer stays as the file has it.
        spin->setMaximum(std::max(spin->maximum(), OptionValue(wanted_, key)));
        // setValue limits the number to the box's range, so the maximum had to be raised first.
        // With 150 in the file and a limit of 110, the box would otherwise show 110 while wanted_
        // still held 150.
        spin->setValue(OptionValue(wanted_, key));
    }
    {
        // Blocked as well, since its handler sets ScanStep from the spin box and calls Changed.
        const QSignalBlocker blocker(scanning_);
        scanning_->setChecked(wanted_.ScanStep != 0);
    }
    palette_->SetColors(wanted_.Palette);
    Changed();
}

// Compares values rather than remembering that an edit took place, so setting an option back to
// its saved value leaves nothing to save.
bool SettingsWindow::HasChanges() const {
    return wanted_ != session_->Saved();
}

// To be called after any change to wanted_, because the title mark, the preview and the notes are
// all worked out from it here.
void SettingsWindow::Changed() {
    // Shows or hides the mark that [*] reserves in the window title.
    setWindowModified(HasChanges());
    preview_->Show(wanted_);
    ShowPaletteNotes();
    if (HasChanges())
        status_->setText(tr("Not saved yet."));
}

// Collects the remarks that apply to the wanted palette on this screen, one per line. It uses the
// same panel width, screen height and stretch options as the preview, so that the two agree.
void SettingsWindow::ShowPaletteNotes() {
    QStringList notes;
    const int count = wanted_.ColorCount();
    const PaletteGeometry geometry{count, PalettePanelWidth, screen_.height(),
                                   wanted_.StretchPalette, wanted_.StretchCurrentColor};
    const int shown = ShownSwatchCount(geometry);
    // Compares with the colours in full rows of two, leaving an odd last colour to the next note.
    // With 7 colours the limit is 6: when 6 show, this note is left out, and when 4 show, it says
    // 4 of the 7.
    if (shown < count - count % 2)
        //: %1 colours of %n show on the screen.
        notes
            << tr("On this screen Pinsola shows %1 of the %n colours.", nullptr, count).arg(shown);
    if (count % 2 == 1)
        notes << tr("The last colour stays hidden: Pinsola shows colours in rows of two.");
    // Finds just the first colour that cannot be filled again; later ones are not named until that
    // one is changed.
    const auto grey = std::find_if(wanted_.Palette.begin(), wanted_.Palette.end(),
                                   [](TColor c) { return !IsFillable(c); });
    // The position is counted from 1, as on the swatches: a grey third colour has offset 2 and is
    // reported as colour 3.
    if (grey != wanted_.Palette.end())
        //: %1 is a colour's number.
        notes << tr("Colour %1 is black or grey: an area painted with it becomes an outline "
                    "and cannot be painted again.")
                     .arg(grey - wanted_.Palette.begin() + 1);
    // With no notes this sets an empty text, which clears remarks about an earlier palette.
    paletteNotes_->setText(notes.join(QLatin1Char('\n')));
}

// The result is what RunHandler reports, and closeEvent depends on it to decide whether the window
// may close.
bool SettingsWindow::Save() {
    return RunHandler(this, [this] {
        // Has to be read before saving, because HasChanges compares with the session's saved
        // state, which the save is about to replace.
        const bool changed = HasChanges();
        // The state the session returns becomes the wanted one, and ShowValues then brings the
        // controls into line with it.
        wanted_ = session_->Save(wanted_);
        ShowValues();
        // Set after ShowValues, which runs Changed and could put its own text in the status label.
        status_->setText(changed ? tr("Saved. The change takes effect the next time Pinsola "
                                      "starts.")
                                 : tr("Nothing to save: the file holds these values."));
    });
}

void SettingsWindow::OpenFolder() {
    // The folder may not exist yet: the nearest one that does is shown.
    QString folder = QFileInfo(session_->Target().File).absolutePath();
    // Climbs one folder at a time. If /home/a/x/y is wanted and x does not exist, it tries
    // /home/a/x and stops at /home/a. A root folder is its own parent, and the second condition
    // ends the loop there.
    while (!QFileInfo(folder).isDir() && folder != QFileInfo(folder).path())
        folder = QFileInfo(folder).path();
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

// Closes at once when nothing is unsaved, and otherwise lets the user save, discard or stay.
void SettingsWindow::closeEvent(QCloseEvent* event) {
    if (!HasChanges()) {
        event->accept();
        return;
    }
    const auto answer = QMessageBox::question(
        this, tr("Pinsola Settings"), tr("Save the changes before closing?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // Save runs only when that answer was chosen. If it fails, the event is ignored like a cancel,
    // so the window stays open with the edits still in it.
    if (answer == QMessageBox::Discard || (answer == QMessageBox::Save && Save()))
        event->accept();
    else
        event->ignore();
}
