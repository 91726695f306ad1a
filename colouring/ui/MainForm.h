#pragma once

#include "linefile/Settings.h"
#include "paths/ProgramPaths.h"
#include "types/TColor.h"
#include "ui/ButtonPictures.h"
#include "ui/PinsolaAccessibility.h"
#include "workfolder/PictureBook.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class RegionFocus;
class CaptionPanel;
class ControlGroup;
class ImageView;
class MemoryGiveBack;
class PalettePanel;
class PictureChooser;
class QKeySequence;
class QLabel;
class QToolButton;
class ScanController;
enum class RegionStep;
enum class KeyCommand;

// What start-up hands the window: the program's folders (StartupPaths), its arguments and the
// screen.
struct StartupParams {
    ProgramPaths Paths;
    QStringList Arguments;
    QSize Screen;
};

// The colouring book's full-screen window. Its constructor is the start-up sequence and throws
// PinsolaError when the work folder, or in template mode the templates folder, is missing.
class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(const StartupParams& params);

    // Shows the window full screen and only then its panels and its show handler: the window
    // system maps the window while the first picture is read and drawn, and all of it is in
    // place before the first paint. A plain show() runs the handler before the window maps.
    void ShowAtStart();

    const QString& TemplateDir() const { return TemplateDir_; }
    const QString& CurrentFile() const { return book_.CurrentFile(); }
    const QString& WorkDir() const { return book_.WorkDir(); }
    const SettingsState& Settings() const { return settings_; }
    const DrawingArea& Area() const { return book_.Area(); }
    const FileListing& Listing() const { return book_.Listing(); }
    TColor CurrentColor() const { return book_.Area().Canvas().BrushColor(); }
    bool IsTemplateMode() const { return !TemplateDir_.isEmpty(); }

    void ShowPicture();
    void SaveWork();
    // The session is ending: the work the settings keep is saved now, as closing would save it.
    void SaveForSessionEnd();
    void SpeedButton1Click();
    void SpeedButton2Click();
    // The optional family features, each switched on by its settings key.
    void UndoFill();
    void RedoFill();
    void PrintCurrentPicture();
    void KeepCurrentPicture();
    // The grid of every picture, to pick the one to colour (tlacitko_obrazky=1, template mode).
    void OpenChooser();
    const PictureChooser* Chooser() const { return chooser_; }
    // One-switch scanning, when the settings switch it on.
    const ScanController* Scanning() const { return scan_; }

protected:
    // Tab and Shift+Tab step through the palette instead of moving the keyboard focus.
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void ApplyLayout();
    // The keyboard's focus mark, the picture's description and, when switched on, scanning.
    void BuildAccess();
    void FormShow();
    void FormClose();
    void Image1MouseDown(int x, int y);
    void PaintBox1MouseDown(int entry);
    // Saves the work and shows the neighbouring picture, keeping the colour.
    void MoveTo(PictureBook::Direction direction);
    // Saves the work and shows the listing's entry index, as a move does.
    void MoveToEntry(int index);
    void CloseChooser();
    // The rest of a move to another picture: fitted, without the mark, the colour kept.
    void AfterMove(bool shown);
    void SetCurrentColor(TColor color);
    void BuildBarButtons();
    QToolButton* AddBarButton(const QString& name, const QString& spokenName, BarButton kind,
                              const std::function<void()>& click);
    void AddShortcut(const QKeySequence& keys, const std::function<void()>& action);
    // Shows a change of the picture, and saves it at once when so configured.
    void ShowChange(const QRect& changed);
    void SaveAsYouGo();
    // The keys that colour without a mouse: the focus mark, the palette, the pictures, zoom.
    void RunKeyCommand(KeyCommand command);
    void MoveMark(RegionStep step);
    void StepColor(int step);
    // Where the + and - keys zoom about: the marked region, else the pointer, else the centre.
    QPointF ZoomCentre() const;
    // The current picture's name for screen readers: its file name without the extension.
    QString PictureName() const;

    ControlGroup* Panel1_ = nullptr;
    PalettePanel* PaintBox1_ = nullptr;
    CaptionPanel* Panel2_ = nullptr;
    ImageView* Image1_ = nullptr;
    ControlGroup* Panel3_ = nullptr;
    QToolButton* SpeedButton1_ = nullptr;
    QToolButton* SpeedButton2_ = nullptr;
    QLabel* Label1_ = nullptr;
    QList<QToolButton*> barButtons_;
    QToolButton* saveButton_ = nullptr;
    RegionFocus* focus_ = nullptr;
    ScanController* scan_ = nullptr;
    ScreenReaderNames spokenNames_;
    PictureChooser* chooser_ = nullptr;
    MemoryGiveBack* memoryGiveBack_ = nullptr;

    QString TemplateDir_;
    PictureBook book_;
    SettingsState settings_;
    bool shown_ = false;
    bool formShowFollows_ = false;
    // A failing save as you go is reported once, until a save succeeds again.
    bool saveAsYouGoFailing_ = false;
    // The swatch picked last, from which Tab steps on.
    int paletteEntry_ = 0;
};
