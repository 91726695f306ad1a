#pragma once

#include <QIcon>
#include <QPixmap>

// The program icon: a city skyline at night in a red border, 32 x 32.
QIcon ProgramIcon();

// The red tick of the apply buttons, 16 x 16 on transparent.
QPixmap TickImage();
