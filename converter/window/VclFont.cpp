/*
 * Sizes the font in pixels, not points, so the screen's resolution leaves it unchanged.
 */
#include "window/VclFont.h"

#include <QString>

QFont VclFont(int pixelHeight, bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}
