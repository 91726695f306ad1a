#pragma once

#include "model/ConverterColor.h"

#include <QColor>

inline QColor ToQColor(TColor color) {
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

inline TColor FromQColor(const QColor& color) {
    return MakeColor(color.red(), color.green(), color.blue());
}
