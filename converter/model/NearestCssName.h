#pragma once

#include "model/ConverterColor.h"

#include <QString>

// The CSS colour name that looks most like a colour.
struct CssNameMatch {
    QString Name;
    bool Exact = false; // the name is the colour's own
};

// The CSS name of the colour, or else the nearest one by CIEDE2000 in CIELAB, which measures
// differences as the eye sees them where plain RGB distance overrates greens and underrates
// blues. Of two names for one colour (aqua and cyan, gray and grey) the first in name order.
CssNameMatch NearestCssName(TColor color);

// "steelblue" for the colour's own name, "nearest: steelblue" for a near one.
QString CssNameText(const CssNameMatch& match);

// The same as a screen reader says it: the name in words of the user's language.
QString CssNameSpoken(const CssNameMatch& match);
