#pragma once

#include "model/ConverterColor.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QColorDialog;
class QFrame;
class QLabel;
class QPushButton;
class ScreenPicker;

// The "Contrast…" dialog: the current colour beside a second one, their WCAG 2 contrast ratio,
// pass or fail for AA and AAA with normal and large text, and a sample line of each colour on
// the other. The current colour follows the window's as it changes. The second starts as white
// or black, whichever contrasts more, and is pasted (Ctrl+Shift+V), picked from the screen
// (Ctrl+Shift+P) or chosen in the colour dialog. Swap makes the second colour the window's
// current one, through take, and the current one second. It leaves the window usable.
class ContrastDialog : public QDialog {
    Q_OBJECT
public:
    ContrastDialog(QWidget* window, std::function<void(TColor)> take);
    ~ContrastDialog() override;

    // Shows the dialog for the current colour, the second starting afresh unless it is open.
    void Open(TColor current);
    void SetCurrent(TColor current);
    TColor Second() const { return second_; }

private:
    void BuildControls();
    void ConnectHandlers();
    void SetSecond(TColor second);
    void ShowContrast();
    void Swap();
    void PasteSecond();
    void ChooseSecond();
    void ShowPickAvailability();
    void ShowProblem(const QString& problem);

    std::function<void(TColor)> take_;
    TColor current_ = 0;
    TColor second_ = MaxColor;

    std::array<QFrame*, 2> swatches_{};
    std::array<QLabel*, 2> values_{};
    std::array<QLabel*, 2> samples_{};
    std::array<QLabel*, 4> levels_{}; // in the order of AllContrastLevels
    QLabel* ratio_ = nullptr;
    QPushButton* swap_ = nullptr;
    QPushButton* paste_ = nullptr;
    QPushButton* pick_ = nullptr;
    QPushButton* choose_ = nullptr;
    ScreenPicker* picker_ = nullptr;
    std::unique_ptr<QColorDialog> colorDialog_;
};
