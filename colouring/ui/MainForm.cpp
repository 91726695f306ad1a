#include "MainForm.h"

#include "CaptionPanel.h"
#include "DefaultPalette.h"
#include "ErrorBox.h"
#include "ImageView.h"
#include "KeepPicture.h"
#include "MainLayout.h"
#include "PagePlacement.h"
#include "PalettePanel.h"
#include "PinsolaError.h"
#include "PrintPicture.h"
#include "ToQColor.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

namespace {

const QString Credit = QStringLiteral("Pinsola, https://pinsola.example/, Verze:1.1 ...   ");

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
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    BuildControls();

    Settings_.Palette = DefaultPalette();

    setGeometry(0, 0, params.Screen.width(), params.Screen.height());

    TemplateDir_ = params.ProgramDir;

    ReadSettings((params.ProgramDir + QStringLiteral("nastaveni.ini")).toStdString(), Settings_);

    Book_.OpenWorkFolder(params.ProgramDir + QStringLiteral("temp/"), Settings_.ClearWorkOnOpen);

    if (params.Arguments.size() == 1) {
        // The bar stays for the optional buttons, without the arrows that have nowhere to go.
        if (Settings_.AnyButton()) {
            SpeedButton1->hide();
            SpeedButton2->hide();
        } else {
            Panel3->hide();
        }
        TemplateDir_.clear();
        Book_.OpenSingle(params.Arguments.front());
    } else {
        TemplateDir_ += QStringLiteral("predlohy/");
        Book_.OpenTemplates(TemplateDir_);
    }
    if (Settings_.UndoButton)
        Book_.Area().KeepHistory(Settings_.UndoSteps);
    BuildBarButtons();
    ApplyLayout();

    SetCurrentColor(Settings_.Palette.front());
}

void TMainForm::BuildControls() {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Pinsola"));
    setFont(FormFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(BackgroundColor));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    PaintBox1 = new PalettePanel(
        Settings_, [this] { return CurrentColor(); }, Panel1);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    connect(PaintBox1, &PalettePanel::EntryClicked, this,
            [this](int entry) { RunHandler(this, [&] { PaintBox1MouseDown(entry); }); });

    Panel2 = new CaptionPanel(QStringLiteral("`"), this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Image1 = new ImageView(Book_.Area().Canvas(), Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    connect(Image1, &ImageView::MouseDown, this,
            [this](int x, int y) { RunHandler(this, [&] { Image1MouseDown(x, y); }); });

    Panel3 = new QWidget(Panel2);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    SpeedButton1 = ArrowButton(QStringLiteral("SpeedButton1"),
                               QIcon(QStringLiteral(":/pinsola/arrow_left.png")), Panel3);
    SpeedButton2 = ArrowButton(QStringLiteral("SpeedButton2"),
                               QIcon(QStringLiteral(":/pinsola/arrow_right.png")), Panel3);
    connect(SpeedButton1, &QToolButton::clicked, this,
            [this] { RunHandler(this, [&] { SpeedButton1Click(); }); });
    connect(SpeedButton2, &QToolButton::clicked, this,
            [this] { RunHandler(this, [&] { SpeedButton2Click(); }); });
    Label1 = new QLabel(Credit, Panel3);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
}

void TMainForm::ApplyLayout() {
    const MainLayout layout = ComputeMainLayout(width(), height(), !Panel3->isHidden());
    Panel1->setGeometry(layout.Panel1);
    PaintBox1->setGeometry(0, 0, layout.Panel1.width(), layout.Panel1.height());
    Panel2->setGeometry(layout.Panel2);
    Image1->setGeometry(layout.Image1);
    Panel3->setGeometry(layout.Panel3);
    SpeedButton1->setGeometry(layout.SpeedButton1);
    SpeedButton2->setGeometry(layout.SpeedButton2);
    Label1->setGeometry(layout.Label1);
    const QList<QRect> barButtons = BarButtonRects(layout.Panel3.width(), barButtons_.size());
    for (qsizetype i = 0; i < barButtons_.size(); ++i)
        barButtons_[i]->setGeometry(barButtons[i]);
}

void TMainForm::BuildBarButtons() {
    if (Settings_.UndoButton) {
        AddBarButton(QStringLiteral("UndoButton"), BarButton::Undo, [this] { UndoFill(); });
        AddShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { UndoFill(); });
        AddShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { RedoFill(); });
        AddShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { RedoFill(); });
    }
    if (Settings_.PrintButton) {
        AddBarButton(QStringLiteral("PrintButton"), BarButton::Print,
                     [this] { PrintCurrentPicture(); });
        AddShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), [this] { PrintCurrentPicture(); });
    }
    if (Settings_.SaveButton) {
        saveButton_ = AddBarButton(QStringLiteral("SaveButton"), BarButton::Save,
                                   [this] { KeepCurrentPicture(); });
        AddShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { KeepCurrentPicture(); });
    }
}

QToolButton* TMainForm::AddBarButton(const QString& name, BarButton kind,
                                     const std::function<void()>& click) {
    QToolButton* button = ArrowButton(name, QPixmap::fromImage(BarButtonPicture(kind)), Panel3);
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

void TMainForm::showEvent(QShowEvent*) {
    if (shown_)
        return;
    shown_ = true;
    RunHandler(this, [this] { FormShow(); });
    // Esc must work before any click, also without a window manager to hand out the focus.
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void TMainForm::FormShow() {
    ShowPicture();
    SetCurrentColor(Settings_.Palette.front());
    Label1->setText(Label1->text() +
                    QStringLiteral("%1x%2 pixelů").arg(Image1->width()).arg(Image1->height()));
}

void TMainForm::ShowPicture() {
    if (Book_.ShowCurrent(Image1->width(), Image1->height()))
        Image1->update();
}

void TMainForm::SetCurrentColor(TColor colour) {
    Book_.Area().Canvas().SetBrushColor(colour);
    PaintBox1->DrawCurrentColor();
}

void TMainForm::Image1MouseDown(int x, int y) {
    ShowChange(Book_.Area().Click(x, y));
}

void TMainForm::ShowChange(const QRect& changed) {
    if (changed.isEmpty())
        return;
    if (!Settings_.SaveAsYouGo) {
        Image1->update(changed);
        return;
    }
    // On screen first, so that the save never delays what the click shows.
    Image1->repaint(changed);
    SaveAsYouGo();
}

void TMainForm::SaveAsYouGo() {
    try {
        Book_.SaveWork();
        saveAsYouGoFailing_ = false;
    } catch (const PinsolaError&) {
        if (saveAsYouGoFailing_)
            return;
        saveAsYouGoFailing_ = true;
        throw;
    }
}

void TMainForm::UndoFill() {
    ShowChange(Book_.Area().Undo());
}

void TMainForm::RedoFill() {
    ShowChange(Book_.Area().Redo());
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
        throw PinsolaError(QStringLiteral("Cannot print on %1").arg(printer.printerName()));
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
    SetCurrentColor(Settings_.Palette[entry]);
}

void TMainForm::SaveWork() {
    Book_.SaveWork();
}

void TMainForm::SpeedButton1Click() {
    MoveTo(PictureBook::Direction::Previous);
}

void TMainForm::SpeedButton2Click() {
    MoveTo(PictureBook::Direction::Next);
}

void TMainForm::MoveTo(PictureBook::Direction direction) {
    if (Book_.Move(direction, Image1->width(), Image1->height()))
        Image1->update();
    saveAsYouGoFailing_ = false;
    PaintBox1->DrawCurrentColor();
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && Settings_.ExitOnEsc)
        close();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!RunHandler(this, [this] { FormClose(); }))
        event->ignore();
}

void TMainForm::FormClose() {
    Book_.Close(Settings_.ClearWorkOnClose);
}
