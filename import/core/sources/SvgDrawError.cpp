/*
 * Puts a drawing failure into words, with librsvg's detail added for the two kinds whose text has
 * a place for it.
 */
#include "sources/SvgDrawError.h"

#include <QCoreApplication>

QString SvgDrawError::Reason() const {
    // The space and brackets belong to the detail, so an empty one leaves no trace in the text.
    const QString detail = Detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(Detail);
    switch (What) {
    case Kind::NotSvg:
        //: %1 is librsvg's own reason in brackets, or nothing.
        return QCoreApplication::translate("SvgDrawError",
                                           "cannot be decoded: not a valid SVG drawing%1")
            .arg(detail);
    case Kind::NoSize:
        return QCoreApplication::translate(
            "SvgDrawError",
            "is empty: the drawing declares no size (no width and height, no viewBox)");
    case Kind::OutOfMemory:
        return QCoreApplication::translate("SvgDrawError", "is too large to draw in memory");
    // Ends up at the text after the switch, as would a kind without a case of its own.
    case Kind::NotDrawn:
        break;
    }
    //: %1 is librsvg's own reason in brackets, or nothing.
    return QCoreApplication::translate("SvgDrawError",
                                       "cannot be decoded: the drawing could not be drawn%1")
        .arg(detail);
}
