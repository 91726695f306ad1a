/*
 * Splits the text of a CSS value into tokens in one forward pass. CssTokens drops blanks and
 * comments before each token, and ReadToken then chooses the kind by looking at most two
 * characters past the current one. The helpers share one Cursor, whose position only moves
 * forward, and each token takes at least one character, so the loop ends. The tokens hold views
 * into the caller's text, which must therefore outlive them.
 */
#include "model/CssTokens.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Code units from 0x80 up count as name characters, so both halves of a surrogate pair stay in one
// name.
bool StartsName(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c.unicode() >= 0x80;
}

bool InName(QChar c) {
    return StartsName(c) || IsDigit(c) || c == u'-';
}

// Reads the text as it stands from position i on, treating every position past the end as no
// character.
class Cursor {
public:
    explicit Cursor(QStringView text) : text_(text) {}

    // Only the upper end is checked, so an offset must not reach before the start. The null
    // character given past the end is no digit, blank or name character, which stops the reading
    // loops there.
    QChar At(qsizetype offset = 0) const {
        const qsizetype at = i_ + offset;
        return at < text_.size() ? text_[at] : QChar();
    }
    bool AtEnd() const { return i_ >= text_.size(); }
    qsizetype Position() const { return i_; }
    void Skip(qsizetype count = 1) { i_ += count; }
    QStringView From(qsizetype start) const { return text_.mid(start, i_ - start); }

    // Looks past an optional sign and an optional point for a digit: "-.5" is decided at offset 2,
    // while a lone "+" or "." is no number.
    bool StartsNumber() const {
        qsizetype at = (At() == u'+' || At() == u'-') ? 1 : 0;
        if (At(at) == u'.')
            ++at;
        return IsDigit(At(at));
    }
    bool StartsIdentifier() const {
        if (At() == u'-')
            return StartsName(At(1)) || At(1) == u'-';
        return StartsName(At());
    }

private:
    QStringView text_;
    qsizetype i_ = 0;
};

void SkipDigits(Cursor& in) {
    while (IsDigit(in.At()))
        in.Skip();
}

// A number's digits, sign, fraction and exponent, as CSS writes them. An exponent needs digits,
// or "1e" is the number 1 with the unit e.
double ReadNumber(Cursor& in) {
    const qsizetype start = in.Position();
    if (in.At() == u'+' || in.At() == u'-')
        in.Skip();
    SkipDigits(in);
    // The point belongs to the number only before a digit: "1." gives the number 1 and then a
    // token for the point.
    if (in.At() == u'.' && IsDigit(in.At(1))) {
        in.Skip();
        SkipDigits(in);
    }
    // In "1e-3" the e and the sign are skipped together before the digits. In "1e-x" no digit
    // follows, so the number is 1 and "e-x" becomes its unit.
    const bool signedExponent = (in.At(1) == u'+' || in.At(1) == u'-') && IsDigit(in.At(2));
    if ((in.At() == u'e' || in.At() == u'E') && (IsDigit(in.At(1)) || signedExponent)) {
        in.Skip(signedExponent ? 2 : 1);
        SkipDigits(in);
    }
    QStringView written = in.From(start);
    const bool negative = written.startsWith(u'-');
    // std::from_chars takes no leading plus, so either sign is cut off here and a minus is applied
    // again at the end.
    if (written.startsWith(u'+') || negative)
        written = written.mid(1);
    const std::string ascii = written.toLatin1().toStdString();
    double value = 0;
    const std::from_chars_result read =
        std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // Too large a number is infinite, as in CSS; too small a one is zero.
    if (read.ec == std::errc::result_out_of_range)
        value = written.contains(u"e-", Qt::CaseInsensitive)
                    ? 0
                    : std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

QStringView ReadName(Cursor& in) {
    const qsizetype start = in.Position();
    while (InName(in.At()))
        in.Skip();
    return in.From(start);
}

// Blanks and /* comments */, the last of which may run to the end.
void SkipBlanksAndComments(Cursor& in) {
    for (;;) {
        if (IsBlank(in.At())) {
            in.Skip();
        } else if (in.At() == u'/' && in.At(1) == u'*') {
            in.Skip(2);
            while (!in.AtEnd() && !(in.At() == u'*' && in.At(1) == u'/'))
                in.Skip();
            // After an unclosed comment this moves past the end of the text, which AtEnd and At
            // both allow for.
            in.Skip(2);
        } else {
            return;
        }
    }
}

CssToken ReadToken(Cursor& in) {
    const qsizetype start = in.Position();
    CssToken token;
    if (in.StartsNumber()) {
        token.Value = ReadNumber(in);
        token.Type = CssToken::Kind::Number;
        if (in.At() == u'%') {
            in.Skip();
            token.Type = CssToken::Kind::Percentage;
        } else if (in.StartsIdentifier()) {
            token.Unit = ReadName(in);
            token.Type = CssToken::Kind::Dimension;
        }
    } else if (in.StartsIdentifier()) {
        token.Ident = ReadName(in);
        token.Type = CssToken::Kind::Ident;
        // The "(" must follow the name directly: "calc (" gives an identifier and then a token of
        // kind Other.
        if (in.At() == u'(') {
            in.Skip();
            token.Type = CssToken::Kind::Function;
        }
    } else {
        const QChar c = in.At();
        token.Type = c == u','   ? CssToken::Kind::Comma
                     : c == u'/' ? CssToken::Kind::Slash
                     : c == u')' ? CssToken::Kind::Close
                                 : CssToken::Kind::Other;
        in.Skip();
    }
    token.Text = in.From(start);
    return token;
}

} // namespace

QList<CssToken> CssTokens(QStringView text) {
    QList<CssToken> tokens;
    Cursor in(text);
    for (SkipBlanksAndComments(in); !in.AtEnd(); SkipBlanksAndComments(in))
        tokens << ReadToken(in);
    return tokens;
}
