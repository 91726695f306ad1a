/*
 * Turns a QColor into a TColor from its red, green and blue, dropping the alpha.
 */
#pragma once

#include "colorparts/ToQColor.h"
#include "model/ConverterColor.h"

#include <QColor>

inline TColor FromQColor(const QColor& color) {
    return MakeColor(color.red(), color.green(), color.blue());
}
