#pragma once

#include "cleaning/InkMask.h"

#include <QString>
#include <QStringList>

// Masks written as rows of text, '#' for ink and '.' for paper, so a test shows its picture.
InkMask MaskFrom(const QStringList& rows);
QStringList RowsOf(const InkMask& mask);
