#pragma once

#include <QColor>
#include <QList>

// The colour dialog's custom colours, shared by every colour dialog of the process.
QList<QColor> SaveCustomColors();
void RestoreCustomColors(const QList<QColor>& colors);
