/*
 * Makes a vertical slider with 0 at the top and 255 at the bottom, ticks on its left and a
 * highlighted band that ends at a value kept apart from the thumb's. User actions and the end of a
 * drag are reported through Moved. Ticks and band get their places from CentreOf, which uses the
 * same thumb length as the style.
 */
#include "window/TrackBar.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int ThumbLength = 20;
constexpr int TickSpacing = 20;
constexpr int TickLength = 4;

class TrackBarStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_SliderLength)
            return ThumbLength;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Vertical, parent) {
    // setStyle does not take ownership, so the slider is made the style's parent.
    auto* style = new TrackBarStyle;
    style->setParent(this);
    setStyle(style);
    setRange(0, 255);
    setSingleStep(1);
    setPageStep(5);
    setTickPosition(TicksLeft);
    setTickInterval(TickSpacing);
    // 0 at the top, and Down or Page Down moves the thumb down towards 255.
    setInvertedAppearance(true);
    setInvertedControls(true);
    // At this signal sliderPosition() is already the new one while value() is still the old.
    connect(this, &QAbstractSlider::actionTriggered, this,
            [this] { emit Moved(sliderPosition()); });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { emit Moved(sliderPosition()); });
}

void TrackBar::SetSelEnd(int selEnd) {
    // Clamped before the comparison, so 300 counts as 255 and causes no repaint if the band
    // already ends there.
    selEnd = std::clamp(selEnd, minimum(), maximum());
    if (selEnd == selEnd_)
        return;
    selEnd_ = selEnd;
    update();
}

// The thumb's centre travels the height less one thumb length. In a slider 110 high with a thumb
// of 20, 0 lies at 0 + 10 = 10 and 255 at 90 + 10 = 100.
int TrackBar::CentreOf(const QStyleOptionSlider& option, int value) const {
    const int length = style()->pixelMetric(QStyle::PM_SliderLength, &option, this);
    return option.rect.top() +
           QStyle::sliderPositionFromValue(option.minimum, option.maximum, value,
                                           option.rect.height() - length, option.upsideDown) +
           length / 2;
}

// Drawn in layers so that the band lies on the channel and under the thumb.
void TrackBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);

    QStyleOptionSlider grooveOption = option;
    grooveOption.subControls = QStyle::SC_SliderGroove;
    style()->drawComplexControl(QStyle::CC_Slider, &grooveOption, &painter, this);

    painter.setPen(palette().color(QPalette::WindowText));
    const auto drawTick = [&](int value) {
        const int y = CentreOf(option, value);
        painter.drawLine(handle.left() - 2 - TickLength, y, handle.left() - 2, y);
    };
    for (int value = minimum(); value < maximum(); value += TickSpacing)
        drawTick(value);
    // The loop ends at 240, as 255 is no multiple of the spacing, so the maximum gets its own
    // tick.
    drawTick(maximum());

    // The band includes both end rows, so without this test an end at the minimum would still
    // paint a line one pixel high.
    if (selEnd_ > minimum()) {
        const int top = CentreOf(option, minimum());
        const int bottom = CentreOf(option, selEnd_);
        painter.fillRect(QRect(groove.left() + 1, std::min(top, bottom), groove.width() - 2,
                               std::abs(bottom - top) + 1),
                         palette().color(QPalette::Highlight));
    }

    option.subControls = QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}
