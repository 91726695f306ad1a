#pragma once

#include <QString>

// Why librsvg gave no page for an SVG document. Thrown by DrawSvg; the render child passes it on
// to the tool in its reply.
struct SvgDrawError {
    enum class Kind { NotSvg, NoSize, NotDrawn, OutOfMemory };
    Kind What = Kind::NotDrawn;
    QString Detail; // librsvg's own words, one line; may be empty

    // In words for the user, as an ImportError says it. Out of memory is said by the caller,
    // which knows the limit.
    QString Reason() const;
};
