#pragma once

#include <QSlider>

class QStyleOptionSlider;

// A vertical slider from 0 at the top to 255 at the bottom, with ticks every 20 on its left
// plus one at each end, and a selection band from 0 to SelEnd along its channel.
class TrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TrackBar(QWidget* parent = nullptr);

    int SelEnd() const { return selEnd_; }
    void SetSelEnd(int selEnd);

signals:
    // The user moved the thumb by dragging, clicking the channel, the keys or the wheel, or
    // let go of it. Positions set by the program are never reported.
    void Moved(int position);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where along the slider the thumb's centre lies for the value.
    int CentreOf(const QStyleOptionSlider& option, int value) const;

    int selEnd_ = 0;
};
