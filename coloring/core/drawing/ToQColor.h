#pragma once

#include "types/TColor.h"

#include <QColor>

// The plain colour of a TColor's low 24 bits, for drawing with Qt.
inline QColor ToQColor(TColor c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
