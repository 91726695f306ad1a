/*
 * Makes a child label at a fixed rectangle. The font is fitted once, to the text given here, so a
 * text set later is not fitted again.
 */
#include "window/DesignedLabel.h"

#include "narrowfont/NarrowedToFit.h"
#include "window/VclFont.h"

#include <QLabel>

QLabel* AddDesignedLabel(QWidget* parent, const char* name, const QString& text,
                         const QRect& geometry, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(NarrowedToFit(font, text, geometry.width()));
    return label;
}
