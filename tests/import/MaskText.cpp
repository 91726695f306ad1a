/*
 * Turns rows of text into an ink mask and back, cell by cell.
 */
#include "MaskText.h"

InkMask MaskFrom(const QStringList& rows) {
    // The first row sets the width, so there must be one, and no later row may be shorter.
    InkMask mask(int(rows.front().size()), int(rows.size()));
    for (int y = 0; y < mask.Height; ++y)
        for (int x = 0; x < mask.Width; ++x)
            mask.Set(x, y, rows[y][x] == QLatin1Char('#'));
    return mask;
}

QStringList RowsOf(const InkMask& mask) {
    QStringList rows;
    for (int y = 0; y < mask.Height; ++y) {
        QString row;
        for (int x = 0; x < mask.Width; ++x)
            row += mask.At(x, y) ? QLatin1Char('#') : QLatin1Char('.');
        rows << row;
    }
    return rows;
}
