#include "narrowfont/NarrowedToFit.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>

QFont NarrowedToFit(QFont font, const QString& text, int width) {
    const int full = QFontMetrics(font).horizontalAdvance(text);
    if (full <= width)
        return font;
    constexpr int narrowest = QFont::UltraCondensed;
    const int designed = font.stretch() == QFont::AnyStretch ? QFont::Unstretched : font.stretch();
    const auto fitsAt = [&](int stretch) {
        font.setStretch(stretch);
        return QFontMetrics(font).horizontalAdvance(text) <= width;
    };
    // Every stretch loads a font of its own: start at the proportional estimate and step from
    // there to the widest stretch that fits, rather than trying each one from the top.
    int stretch = std::clamp(designed * width / full, narrowest, designed - 1);
    if (fitsAt(stretch)) {
        while (stretch + 1 < designed && fitsAt(stretch + 1))
            ++stretch;
    } else {
        while (stretch > narrowest && !fitsAt(--stretch)) {
        }
    }
    font.setStretch(stretch);
    return font;
}
