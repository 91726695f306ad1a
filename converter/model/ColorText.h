#pragma once

#include "model/ConverterColor.h"

#include <QString>
#include <QStringView>

#include <optional>

// What a text turned out to be when read as a colour.
struct ColorTextResult {
    std::optional<TColor> Color; // the colour, when the text is one
    QString Problem;             // otherwise what was not understood, in a sentence for the user
    QString Note;                // with a colour, what the user should know: a value was clamped
};

// Reads a colour in any of the developer forms, in any letter case and with blanks around the
// text: #RGB, #RGBA, #RRGGBB, #RRGGBBAA, rgb(), rgba(), hsl() and hsla() as CSS Color 4 reads
// them (see CssColorFunction.h), QColor(R, G, B), RGB(R, G, B) in capitals as the Win32 macro,
// 0x00BBGGRR, $00BBGGRR, the decimal index and the CSS colour names. Alpha is read and ignored.
// QColor() and RGB() take whole or fractional values from 0 to 255, or percentages, and refuse
// others.
ColorTextResult ParseColorText(QStringView text);

// The text in quotation marks, cut short when long: for quoting in a problem's sentence.
QString Quoted(QStringView text);
