#pragma once

#include "model/ConverterModel.h"

#include <QWidget>

#include <array>
#include <memory>

class DeveloperActions;
class FieldEdit;
class QColorDialog;
class QFrame;
class QMenu;
class QPushButton;
class QToolButton;
class ContrastDialog;
class RecentMenu;
class TAboutBox;
class TrackBar;

// The converter window. Its controls mirror ConverterModel, which holds the state; the
// handlers below only pass the user's actions on to it.
class TForm1 : public QWidget, private ConverterObserver {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // A new window, shown before its controls are made: the first text loads the system's fonts
    // and the first shown control wakes the accessibility bridge, which connects to the session
    // bus; the window system maps the window meanwhile. The controls are all in place before
    // the window's first paint.
    static std::unique_ptr<TForm1> ShowNew();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct WindowOnly {};
    TForm1(QWidget* parent, WindowOnly);
    void BuildWindow();
    void BuildControls();
    void FinishControls();
    void ConnectHandlers();
    FieldEdit* EditOf(Field field) const { return edits_[static_cast<std::size_t>(field)]; }
    TrackBar* TrackBarOf(Slider slider) const {
        return trackBars_[static_cast<std::size_t>(slider)];
    }

    void FieldTextChanged(Field field, const QString& text) override;
    void SliderChanged(Slider slider, SliderState state) override;
    void SwatchColorSet(TColor color) override;

    void FieldEdited(Field field, const QString& text);
    // A colour picked, pasted or chosen from a list becomes current as a confirmed dialog's does.
    void TakeColor(TColor color);
    // The swatch colour counts as one that became current: not while a slider is dragged or a
    // component typed, but where the drag stops and when the field is left.
    void ColorBecameCurrent();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void TrackBarChange(Slider slider, int position);
    void Button1Click();
    void About1Click();
    void Contrast1Click();
    // Made on first use: building them before the window shows would slow its start.
    QColorDialog& ColorDialog1();
    TAboutBox& AboutBox();
    ContrastDialog& Contrast();

    ConverterModel model_;

    QFrame* Panel1_ = nullptr;
    std::array<FieldEdit*, AllFields.size()> edits_{};
    std::array<TrackBar*, 3> trackBars_{};
    std::array<QToolButton*, 3> speedButtons_{}; // SpeedButton1 to SpeedButton3
    QPushButton* Button1_ = nullptr;
    QMenu* PopupMenu1_ = nullptr;
    DeveloperActions* developerActions_ = nullptr;
    RecentMenu* recentMenu_ = nullptr;
    std::unique_ptr<TAboutBox> AboutBox_;
    std::unique_ptr<QColorDialog> ColorDialog1_;
    std::unique_ptr<ContrastDialog> contrast_;
};
