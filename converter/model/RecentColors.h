#pragma once

#include "model/ConverterColor.h"

#include <QList>

// The last distinct colours that became current, newest first. Kept for the run only, as the
// converter writes no file.
class RecentColors {
public:
    static constexpr qsizetype Capacity = 16;

    // Puts the colour first, taking it from any earlier place; the oldest past Capacity goes.
    void Remember(TColor color);
    const QList<TColor>& Colors() const { return colors_; }

private:
    QList<TColor> colors_;
};
