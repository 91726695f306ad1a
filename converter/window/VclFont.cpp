#include "VclFont.h"

#include <QFontMetrics>
#include <QString>

QFont VclFont(int pixelHeight, bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QFont NarrowedToFit(QFont font, const QString& text, int width) {
    constexpr int narrowest = QFont::UltraCondensed;
    int stretch = font.stretch() == QFont::AnyStretch ? QFont::Unstretched : font.stretch();
    while (QFontMetrics(font).horizontalAdvance(text) > width && stretch > narrowest)
        font.setStretch(--stretch);
    return font;
}
