#pragma once

#include "colorparts/ColorParts.h"

#include <QColor>

// The plain colour of a 0x00BBGGRR value's low 24 bits, for drawing with Qt.
inline QColor ToQColor(std::uint32_t c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
