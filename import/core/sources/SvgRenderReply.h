#pragma once

#include "sources/SvgDrawError.h"

#include <QByteArray>
#include <QSize>

#include <optional>

// The one line the render child writes to the tool when it ends: "drawn W H" when the page is in
// its page memory, W x H pixels of four bytes each, row after row; or "failed KIND DETAIL".
QByteArray DrawnReply(QSize size);
QByteArray FailedReply(const SvgDrawError& error);

// Either the drawn page's size or the failure; neither when the text is no such line.
struct SvgRenderReply {
    std::optional<QSize> Drawn;
    std::optional<SvgDrawError> Failed;
};
SvgRenderReply ParseRenderReply(const QByteArray& text);
