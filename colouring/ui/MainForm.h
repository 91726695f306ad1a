#pragma once

#include "linefile/Settings.h"
#include "types/TColor.h"
#include "ui/ButtonPictures.h"
#include "workfolder/PictureBook.h"

#include <QList>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class CaptionPanel;
class ImageView;
class PalettePanel;
class QKeySequence;
class QLabel;
class QToolButton;

// What start-up needs from the process: where the program lives, its arguments, the screen and
// the environment that places an installed program's folders.
struct StartupParams {
    QString ProgramDir; // ends in "/"
    QStringList Arguments;
    QSize Screen;
    QProcessEnvironment Environment{};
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
    const QString& CurrentFile() const { return Book_.CurrentFile(); }
    const QString& WorkDir() const { return Book_.WorkDir(); }
    const SettingsState& Settings() const { return Settings_; }
    const DrawingArea& Area() const { return Book_.Area(); }
    const FileListing& Listing() const { return Book_.Listing(); }
    TColor CurrentColor() const { return Book_.Area().Canvas().BrushColor(); }
    bool IsTemplateMode() const { return !TemplateDir_.isEmpty(); }

    void ShowPicture();
    void SaveWork();
    void SpeedButton1Click();
    void SpeedButton2Click();
    // The optional family features, each switched on by its settings key.
    void UndoFill();
    void RedoFill();
    void PrintCurrentPicture();
    void KeepCurrentPicture();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void ApplyLayout();
    void FormShow();
    void FormClose();
    void Image1MouseDown(int x, int y);
    void PaintBox1MouseDown(int entry);
    // Saves the work and shows the neighbouring picture, keeping the colour.
    void MoveTo(PictureBook::Direction direction);
    void SetCurrentColor(TColor colour);
    void BuildBarButtons();
    QToolButton* AddBarButton(const QString& name, BarButton kind,
                              const std::function<void()>& click);
    void AddShortcut(const QKeySequence& keys, const std::function<void()>& action);
    // Shows a change of the picture, and saves it at once when so configured.
    void ShowChange(const QRect& changed);
    void SaveAsYouGo();

    QWidget* Panel1_ = nullptr;
    PalettePanel* PaintBox1_ = nullptr;
    CaptionPanel* Panel2_ = nullptr;
    ImageView* Image1_ = nullptr;
    QWidget* Panel3_ = nullptr;
    QToolButton* SpeedButton1_ = nullptr;
    QToolButton* SpeedButton2_ = nullptr;
    QLabel* Label1_ = nullptr;
    QList<QToolButton*> barButtons_;
    QToolButton* saveButton_ = nullptr;

    QString TemplateDir_;
    PictureBook Book_;
    SettingsState Settings_;
    bool shown_ = false;
    bool formShowFollows_ = false;
    // A failing save as you go is reported once, until a save succeeds again.
    bool saveAsYouGoFailing_ = false;
};
