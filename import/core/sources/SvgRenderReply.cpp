/*
 * Writes and reads the one-line reply of the render process. DrawnReply and FailedReply build the
 * line and ParseRenderReply takes it apart. Both directions look the failure kind up in KindWords,
 * so a kind keeps the same word on either side. Text that fits neither form parses to a reply with
 * both fields empty.
 */
#include "sources/SvgRenderReply.h"

#include <QList>

#include <array>
#include <utility>

namespace {

using Kind = SvgDrawError::Kind;

constexpr std::array<std::pair<Kind, const char*>, 4> KindWords{{
    {Kind::NotSvg, "not-svg"},
    {Kind::NoSize, "no-size"},
    {Kind::NotDrawn, "not-drawn"},
    {Kind::OutOfMemory, "out-of-memory"},
}};

constexpr qsizetype MaxDetail = 500;

std::optional<int> Side(const QByteArray& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // Printing the number again and comparing refuses other spellings of it: "+5" and "05" both
    // convert to 5 but differ from "5".
    return ok && value > 0 && text == QByteArray::number(value) ? std::optional<int>(value)
                                                                : std::nullopt;
}

} // namespace

QByteArray DrawnReply(QSize size) {
    return "drawn " + QByteArray::number(size.width()) + ' ' + QByteArray::number(size.height()) +
           '\n';
}

QByteArray FailedReply(const SvgDrawError& error) {
    QByteArray word;
    for (const auto& [kind, name] : KindWords)
        if (kind == error.What)
            word = name;
    // simplified() turns line breaks into spaces; a second '\n' in the reply would make
    // ParseRenderReply refuse it.
    const QByteArray detail = error.Detail.simplified().left(MaxDetail).toUtf8();
    return "failed " + word + (detail.isEmpty() ? QByteArray() : ' ' + detail) + '\n';
}

SvgRenderReply ParseRenderReply(const QByteArray& text) {
    SvgRenderReply reply;
    if (!text.endsWith('\n') || text.count('\n') != 1)
        return reply;
    const QByteArray line = text.chopped(1);
    const QList<QByteArray> words = line.split(' ');
    if (words.size() == 3 && words[0] == "drawn") {
        const std::optional<int> width = Side(words[1]), height = Side(words[2]);
        if (width && height)
            reply.Drawn = QSize(*width, *height);
        return reply;
    }
    if (words.size() < 2 || words[0] != "failed")
        return reply;
    for (const auto& [kind, name] : KindWords)
        if (words[1] == name) {
            // The 2 counts the spaces after the two words: in "failed no-size x" the detail starts
            // at 6 + 7 + 2 = 15.
            const qsizetype detailStart = words[0].size() + words[1].size() + 2;
            reply.Failed = SvgDrawError{
                kind, QString::fromUtf8(line.mid(detailStart)).simplified().left(MaxDetail)};
        }
    return reply;
}
