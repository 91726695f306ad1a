/*
 * Copies the colour dialog's process-wide custom colours into a list and back, list index i
 * standing for slot i.
 */
#include "window/CustomColors.h"

#include <QColorDialog>

QList<QColor> SaveCustomColors() {
    QList<QColor> colors;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        colors << QColorDialog::customColor(i);
    return colors;
}

void RestoreCustomColors(const QList<QColor>& colors) {
    for (int i = 0; i < colors.size(); ++i)
        QColorDialog::setCustomColor(i, colors[i]);
}
