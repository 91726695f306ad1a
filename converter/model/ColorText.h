#pragma once

#include "model/ConverterColor.h"

#include <QString>
#include <QStringView>

#include <optional>

// What a text turned out to be when read as a colour.
struct ColorTextResult {
    std::optional<TColor> Color; // the colour, when the text is one
    QString Problem;             // otherwise what was not understood, in a sentence for the user
};

// Reads a colour in any of the developer forms, in any letter case and with blanks around its
// parts: #RGB, #RGBA, #RRGGBB, #RRGGBBAA, rgb() and rgba() with commas or blanks (numbers or
// percentages, an alpha after a comma or a slash), hsl() and hsla(), QColor(R, G, B),
// RGB(R, G, B), 0x00BBGGRR, $00BBGGRR, the decimal index and the CSS colour names. Alpha is
// read and ignored.
ColorTextResult ParseColorText(QStringView text);
