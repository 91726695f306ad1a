#pragma once

#include <QList>
#include <QStringView>

// One token of a CSS value, as the CSS syntax splits text: what a colour function's arguments
// are made of.
struct CssToken {
    enum class Kind {
        Number,     // 12, -.5, 1e3
        Percentage, // 50%
        Dimension,  // a number with a unit: 90deg, 1px
        Ident,      // none
        Function,   // a name and its "(": calc(
        Comma,
        Slash,
        Close, // ")"
        Other, // any other character
    };
    Kind Type = Kind::Other;
    double Value = 0;  // of a number, percentage or dimension; infinite where it overflows
    QStringView Unit;  // of a dimension
    QStringView Ident; // of an identifier or a function, without its "("
    QStringView Text;  // as written
};

// The tokens of text, without the blanks and comments between them, which CSS needs only where
// two tokens would otherwise run together.
QList<CssToken> CssTokens(QStringView text);
