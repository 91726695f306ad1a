#pragma once

#include <QApplication>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWidget>

class TrackBar;

// Where the thumb of a vertical 0..255 slider lies, as its style places it.
inline QRect HandleRect(QSlider* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.tickPosition = bar->tickPosition();
    option.tickInterval = bar->tickInterval();
    option.upsideDown = !bar->invertedAppearance();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, bar);
}

// Runs action on the next modal window once its event loop runs; until then it looks again each
// time the event loop is idle. The action must close the window, since nothing else will.
template <class Action> void WhenModalOpens(Action action) {
    QTimer::singleShot(0, [action] {
        if (QWidget* modal = QApplication::activeModalWidget())
            action(modal);
        else
            WhenModalOpens(action);
    });
}
