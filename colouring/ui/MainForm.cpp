#include "ui/MainForm.h"

#include "access/KeyCommands.h"
#include "colorparts/ToQColor.h"
#include "errorbox/ErrorBox.h"
#include "layout/MainLayout.h"
#include "output/KeepPicture.h"
#include "output/PagePlacement.h"
#include "output/PrintPicture.h"
#include "palette/DefaultPalette.h"
#include "types/PinsolaError.h"
#include "ui/CaptionPanel.h"
#include "ui/ControlGroup.h"
#include "ui/ImageView.h"
#include "ui/MemoryGiveBack.h"
#include "ui/PalettePanel.h"
#include "ui/PictureChooser.h"
#include "ui/PinsolaAccessibility.h"
#include "ui/PngIcon.h"
#include "ui/RegionFocus.h"
#include "ui/ScanController.h"
#include "version/ProgramVersion.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

#include <array>

namespace {

QFont FormFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

// How long the Save button shows its tick.
constexpr int TickMilliseconds = 1500;

QToolButton* ArrowButton(const QString& name, const QIcon& image, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setIcon(image);
    button->setIconSize(QSize(64, 32));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

TMainForm::TMainForm(const StartupParams& params)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      memoryGiveBack_(new MemoryGiveBack(this)) {
    InstallPinsolaAccessibility();
    BuildControls();

    settings_.Palette = DefaultPalette();

    setGeometry(0, 0, params.Screen.width(), params.Screen.height());

    ReadSettings(params.Paths.SettingsFile.toStdString(), settings_);

    book_.OpenWorkFolder(params.Paths.WorkDir, settings_.ClearWorkOnOpen);

    if (params.Arguments.size() == 1) {
        // The bar stays for the optional buttons, without the arrows that have nowhere to go.
        if (settings_.AnyButton()) {
            SpeedButton1_->hide();
            SpeedButton2_->hide();
        } else {
            Panel3_->hide();
        }
        book_.OpenSingle(params.Arguments.front());
    } else {
        TemplateDir_ = params.Paths.TemplateDir;
        book_.OpenTemplates(TemplateDir_, params.Paths.UserTemplateDir);
    }
    if (settings_.UndoButton)
        book_.Area().KeepHistory(settings_.UndoSteps);
    BuildBarButtons();
    ApplyLayout();
    BuildAccess();

    SetCurrentColor(settings_.Palette.front());
}

void TMainForm::BuildAccess() {
    focus_ = new RegionFocus(book_.Area(), Image1_);
    // Asked by a screen reader, not the user: when the regions cannot be found (no memory for
    // them), the name alone, and no error box.
    Image1_->SetDescriber([this] {
        try {
            return focus_->Description(PictureName());
        } catch (const std::exception&) {
            return PictureName();
        }
    });
    connect(focus_, &RegionFocus::DescriptionChanged, this,
            [this] { TellDescriptionChanged(Image1_); });
    if (settings_.ScanStep <= 0)
        return;
    ScanController::Targets targets{
        PaintBox1_,
        focus_,
        {SpeedButton1_, SpeedButton2_},
        barButtons_,
        [this](int entry) { RunHandler(this, [&] { PaintBox1MouseDown(entry); }); },
        [this](QPoint p) { RunHandler(this, [&] { Image1MouseDown(p.x(), p.y()); }); }};
    scan_ = new ScanController(settings_.ScanStep, std::move(targets), this);
}

void TMainForm::BuildControls() {
    setObjectName(QStringLiteral("MainForm"));
    //: The program's name, as the window's title.
    setWindowTitle(tr("Pinsola"));
    setFont(FormFont());
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(BackgroundColor));
    colors.setColor(QPalette::WindowText, Qt::black);
    setPalette(colors);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);

    Panel1_ = new ControlGroup(this);
    Panel1_->setObjectName(QStringLiteral("Panel1"));
    //: Screen readers' name for the panel that holds the palette
    spokenNames_.Add(Panel1_, tr("Barvy"));
    PaintBox1_ = new PalettePanel(
        settings_, [this] { return CurrentColor(); }, Panel1_);
    PaintBox1_->setObjectName(QStringLiteral("PaintBox1"));
    //: Screen readers' name for the palette's swatches
    spokenNames_.Add(PaintBox1_, tr("Paleta"));
    connect(PaintBox1_, &PalettePanel::EntryClicked, this,
            [this](int entry) { RunHandler(this, [&] { PaintBox1MouseDown(entry); }); });

    Panel2_ = new CaptionPanel(QStringLiteral("`"), this);
    Panel2_->setObjectName(QStringLiteral("Panel2"));
    //: Screen readers' name for the panel that holds the picture and the buttons below it
    spokenNames_.Add(Panel2_, tr("Kreslicí plocha"));
    Image1_ = new ImageView(book_.Area().Canvas().Image(), Panel2_);
    Image1_->setObjectName(QStringLiteral("Image1"));
    //: Screen readers' name for the picture being coloured
    spokenNames_.Add(Image1_, tr("Obrázek"));
    connect(Image1_, &ImageView::MouseDown, this,
            [this](int x, int y) { RunHandler(this, [&] { Image1MouseDown(x, y); }); });

    Panel3_ = new ControlGroup(Panel2_);
    Panel3_->setObjectName(QStringLiteral("Panel3"));
    //: Screen readers' name for the bar of buttons below the picture
    spokenNames_.Add(Panel3_, tr("Tlačítka"));
    SpeedButton1_ = ArrowButton(QStringLiteral("SpeedButton1"),
                                PngIcon(QStringLiteral(":/pinsola/arrow_left.png")), Panel3_);
    SpeedButton2_ = ArrowButton(QStringLiteral("SpeedButton2"),
                                PngIcon(QStringLiteral(":/pinsola/arrow_right.png")), Panel3_);
    //: Screen readers' name for the left arrow button
    spokenNames_.Add(SpeedButton1_, tr("Předchozí obrázek"));
    //: Screen readers' name for the right arrow button
    spokenNames_.Add(SpeedButton2_, tr("Další obrázek"));
    connect(SpeedButton1_, &QToolButton::clicked, this,
            [this] { RunHandler(this, [&] { SpeedButton1Click(); }); });
    connect(SpeedButton2_, &QToolButton::clicked, this,
            [this] { RunHandler(this, [&] { SpeedButton2Click(); }); });
    // Its text comes with the picture's size: a label's text wakes the accessibility bridge too.
    Label1_ = new QLabel(Panel3_);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setAlignment(Qt::AlignCenter);
}

void TMainForm::ApplyLayout() {
    const MainLayout layout = ComputeMainLayout(width(), height(), !Panel3_->isHidden());
    Panel1_->setGeometry(layout.Panel1);
    PaintBox1_->setGeometry(0, 0, layout.Panel1.width(), layout.Panel1.height());
    Panel2_->setGeometry(layout.Panel2);
    Image1_->setGeometry(layout.Image1);
    Panel3_->setGeometry(layout.Panel3);
    SpeedButton1_->setGeometry(layout.SpeedButton1);
    SpeedButton2_->setGeometry(layout.SpeedButton2);
    Label1_->setGeometry(layout.Label1);
    const QList<QRect> barButtons = BarButtonRects(layout.Panel3.width(), barButtons_.size());
    for (qsizetype i = 0; i < barButtons_.size(); ++i)
        barButtons_[i]->setGeometry(barButtons[i]);
}

void TMainForm::BuildBarButtons() {
    if (settings_.UndoButton) {
        //: Screen readers' name for the button that undoes the last fill
        AddBarButton(QStringLiteral("UndoButton"), tr("Zpět"), BarButton::Undo,
                     [this] { UndoFill(); });
        AddShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { UndoFill(); });
        AddShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { RedoFill(); });
        AddShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { RedoFill(); });
    }
    if (settings_.PrintButton) {
        //: Screen readers' name for the button that prints the picture
        AddBarButton(QStringLiteral("PrintButton"), tr("Tisk"), BarButton::Print,
                     [this] { PrintCurrentPicture(); });
        AddShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), [this] { PrintCurrentPicture(); });
    }
    if (settings_.SaveButton) {
        //: Screen readers' name for the button that keeps a copy of the picture
        saveButton_ = AddBarButton(QStringLiteral("SaveButton"), tr("Uložit obrázek"),
                                   BarButton::Save, [this] { KeepCurrentPicture(); });
        AddShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { KeepCurrentPicture(); });
    }
    // One picture alone has nothing to choose from.
    if (settings_.PictureButton && IsTemplateMode())
        //: Screen readers' name for the button that opens the grid of every picture
        AddBarButton(QStringLiteral("PicturesButton"), tr("Obrázky"), BarButton::Pictures,
                     [this] { OpenChooser(); });
}

QToolButton* TMainForm::AddBarButton(const QString& name, const QString& spokenName, BarButton kind,
                                     const std::function<void()>& click) {
    QToolButton* button = ArrowButton(name, QPixmap::fromImage(BarButtonPicture(kind)), Panel3_);
    spokenNames_.Add(button, spokenName);
    connect(button, &QToolButton::clicked, this, [this, click] { RunHandler(this, click); });
    barButtons_.append(button);
    return button;
}

void TMainForm::AddShortcut(const QKeySequence& keys, const std::function<void()>& action) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this, [this, action] { RunHandler(this, action); });
}

void TMainForm::resizeEvent(QResizeEvent*) {
    ApplyLayout();
}

void TMainForm::ShowAtStart() {
    // The first control shown wakes the accessibility bridge, which connects to the session bus
    // and can take longer than the map itself: the panels show once the window is on its way.
    const std::array<QWidget*, 2> panels{Panel1_, Panel2_};
    for (QWidget* panel : panels)
        panel->hide();
    formShowFollows_ = true;
    showFullScreen();
    for (QWidget* panel : panels)
        panel->show();
    RunHandler(this, [this] { FormShow(); });
}

void TMainForm::showEvent(QShowEvent*) {
    if (shown_)
        return;
    shown_ = true;
    if (!formShowFollows_)
        RunHandler(this, [this] { FormShow(); });
    // Esc must work before any click, also without a window manager to hand out the focus.
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void TMainForm::FormShow() {
    ShowPicture();
    SetCurrentColor(settings_.Palette.front());
    //: The credit line under the palette: the program's web address, its version, and the drawing
    //: area's width and height in pixels. Keep the spaces: they set the line's layout.
    Label1_->setText(tr("Pinsola, https://pinsola.example/, Verze:%1 ...   %2x%3 pixelů")
                         .arg(QStringLiteral(PINSOLA_VERSION), QString::number(Image1_->width()),
                              QString::number(Image1_->height())));
    // A name given wakes the accessibility bridge, as a shown control does: only now, once the
    // window is on its way and its first picture drawn.
    spokenNames_.Give();
    if (scan_)
        scan_->Start();
}

void TMainForm::ShowPicture() {
    if (book_.ShowCurrent(Image1_->width(), Image1_->height()))
        Image1_->ShowNewImage();
    focus_->PictureReplaced();
    memoryGiveBack_->AfterDrawing();
}

void TMainForm::SetCurrentColor(TColor color) {
    book_.Area().Canvas().SetBrushColor(color);
    PaintBox1_->DrawCurrentColor();
}

void TMainForm::Image1MouseDown(int x, int y) {
    ShowChange(book_.Area().Click(x, y));
}

void TMainForm::ShowChange(const QRect& changed) {
    if (changed.isEmpty())
        return;
    // On screen first, so that neither the save nor finding the marked region anew delays what
    // the fill shows.
    if (settings_.SaveAsYouGo || focus_->Shown())
        Image1_->ShowChangedNow(changed);
    else
        Image1_->ShowChanged(changed);
    focus_->PictureChanged();
    if (settings_.SaveAsYouGo)
        SaveAsYouGo();
}

void TMainForm::SaveAsYouGo() {
    try {
        book_.SaveWork();
        saveAsYouGoFailing_ = false;
    } catch (const PinsolaError&) {
        if (saveAsYouGoFailing_)
            return;
        saveAsYouGoFailing_ = true;
        throw;
    }
}

void TMainForm::UndoFill() {
    ShowChange(book_.Area().Undo());
}

void TMainForm::RedoFill() {
    ShowChange(book_.Area().Redo());
}

void TMainForm::PrintCurrentPicture() {
    const auto picture = PictureCut(Area().Canvas().Image(), Area().PictureRect());
    if (!picture)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setColorMode(QPrinter::Color);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!PrintPicture(printer, *picture) || printer.printerState() == QPrinter::Error)
        throw PinsolaError(tr("Cannot print on %1").arg(printer.printerName()));
}

void TMainForm::KeepCurrentPicture() {
    const auto picture = PictureCut(Area().Canvas().Image(), Area().PictureRect());
    if (!picture)
        return;
    KeepPicture(*picture, KeptPicturesFolder(), CurrentFile(), QDateTime::currentDateTime());
    saveButton_->setIcon(QPixmap::fromImage(SavedTickPicture()));
    QTimer::singleShot(TickMilliseconds, saveButton_, [button = saveButton_] {
        button->setIcon(QPixmap::fromImage(BarButtonPicture(BarButton::Save)));
    });
}

void TMainForm::PaintBox1MouseDown(int entry) {
    paletteEntry_ = entry;
    SetCurrentColor(settings_.Palette[entry]);
    TellCurrentColorChanged(PaintBox1_);
}

void TMainForm::SaveWork() {
    book_.SaveWork();
}

void TMainForm::SaveForSessionEnd() {
    if (!settings_.ClearWorkOnClose)
        RunHandler(this, [this] { book_.SaveWork(); });
}

void TMainForm::SpeedButton1Click() {
    MoveTo(PictureBook::Direction::Previous);
}

void TMainForm::SpeedButton2Click() {
    MoveTo(PictureBook::Direction::Next);
}

void TMainForm::MoveTo(PictureBook::Direction direction) {
    AfterMove(book_.Move(direction, Image1_->width(), Image1_->height()));
}

void TMainForm::MoveToEntry(int index) {
    AfterMove(book_.MoveToEntry(index, Image1_->width(), Image1_->height()));
}

void TMainForm::AfterMove(bool shown) {
    if (shown)
        Image1_->ShowNewImage();
    // Another picture shows fitted, without the mark.
    Image1_->FitView();
    focus_->PictureReplaced();
    saveAsYouGoFailing_ = false;
    PaintBox1_->DrawCurrentColor();
    memoryGiveBack_->AfterDrawing();
}

void TMainForm::OpenChooser() {
    if (chooser_ || !settings_.PictureButton || !IsTemplateMode())
        return;
    chooser_ = new PictureChooser(Listing().Paths(), WorkDir(), Listing().SelectedIndex(), this);
    connect(chooser_, &PictureChooser::Left, this, [this] { CloseChooser(); });
    // Closed first, so that an error box of the save shows over the picture, as for an arrow.
    connect(chooser_, &PictureChooser::Chosen, this, [this](int index) {
        CloseChooser();
        RunHandler(this, [&] { MoveToEntry(index); });
    });
    if (scan_) {
        scan_->Pause();
        chooser_->StartScanning(settings_.ScanStep);
    }
    chooser_->show();
    chooser_->raise();
    chooser_->setFocus(Qt::OtherFocusReason);
}

void TMainForm::CloseChooser() {
    if (!chooser_)
        return;
    chooser_->hide();
    chooser_->deleteLater();
    chooser_ = nullptr;
    if (scan_)
        scan_->Resume();
    setFocus(Qt::OtherFocusReason);
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && settings_.ExitOnEsc) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Home && event->modifiers() == Qt::NoModifier) {
        OpenChooser();
        return;
    }
    const KeyCommand command = CommandForKey(event->key(), event->modifiers());
    if (command != KeyCommand::None)
        RunHandler(this, [&] { RunKeyCommand(command); });
}

bool TMainForm::focusNextPrevChild(bool) {
    return false;
}

void TMainForm::RunKeyCommand(KeyCommand command) {
    switch (command) {
    case KeyCommand::MarkLeft:
        return MoveMark(RegionStep::Left);
    case KeyCommand::MarkRight:
        return MoveMark(RegionStep::Right);
    case KeyCommand::MarkUp:
        return MoveMark(RegionStep::Up);
    case KeyCommand::MarkDown:
        return MoveMark(RegionStep::Down);
    case KeyCommand::Fill:
        if (scan_)
            scan_->Press();
        else if (const auto marked = focus_->MarkedPoint())
            Image1MouseDown(marked->x(), marked->y());
        else
            focus_->Show();
        return;
    case KeyCommand::NextColor:
        return StepColor(1);
    case KeyCommand::PreviousColor:
        return StepColor(-1);
    case KeyCommand::NextPicture:
        if (SpeedButton2_->isVisible())
            SpeedButton2_->click();
        return;
    case KeyCommand::PreviousPicture:
        if (SpeedButton1_->isVisible())
            SpeedButton1_->click();
        return;
    case KeyCommand::ZoomIn:
    case KeyCommand::ZoomOut:
        Image1_->ZoomStep(command == KeyCommand::ZoomIn, ZoomCentre());
        return;
    case KeyCommand::ZoomFit:
        Image1_->FitView();
        return;
    case KeyCommand::None:
        return;
    }
}

void TMainForm::MoveMark(RegionStep step) {
    // While scanning, the mark is scanning's own.
    if (!scan_)
        focus_->Step(step);
}

void TMainForm::StepColor(int step) {
    const int shown = PaintBox1_->ShownCount();
    if (shown > 0)
        PaintBox1MouseDown(((paletteEntry_ + step) % shown + shown) % shown);
}

QPointF TMainForm::ZoomCentre() const {
    if (focus_->Shown()) {
        if (const auto marked = focus_->MarkedPoint())
            return QRectF(Image1_->Zoom().OnScreen(QRect(*marked, QSize(1, 1)))).center();
    }
    const QPoint pointer = Image1_->mapFromGlobal(QCursor::pos());
    if (Image1_->rect().contains(pointer))
        return pointer;
    return QRectF(Image1_->rect()).center();
}

QString TMainForm::PictureName() const {
    return QFileInfo(CurrentFile()).completeBaseName();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!RunHandler(this, [this] { FormClose(); }))
        event->ignore();
}

void TMainForm::FormClose() {
    book_.Close(settings_.ClearWorkOnClose);
}
