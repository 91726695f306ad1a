// Feeds the reader of pasted colours arbitrary texts, and checks the writer against it.
//
// Input: three bytes of a colour, then the text, UTF-8 encoded.

#include "FuzzSupport.h"
#include "model/ColorText.h"
#include "model/DeveloperForms.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Whole-number hsl() names most colours only nearly; over all colours a component read back is
// off by at most this much.
constexpr int HslRoundTripError = 5;
// A problem quotes at most a short part of the text.
constexpr qsizetype LongestProblem = 200;

bool IsAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// A note on clamping quotes each clamped value; a text holds at most this many.
constexpr qsizetype LongestNote = 4 * LongestProblem;

void CheckResult(const ColorTextResult& read) {
    if (read.Color) {
        FUZZ_CHECK(*read.Color >= 0 && *read.Color <= MaxColor);
        FUZZ_CHECK(read.Problem.isEmpty());
        FUZZ_CHECK(read.Note.size() <= LongestNote);
    } else {
        FUZZ_CHECK(!read.Problem.isEmpty() && read.Problem.size() <= LongestProblem);
        FUZZ_CHECK(read.Note.isEmpty());
    }
}

void CheckEveryFormReadsBack(TColor color) {
    for (const DeveloperForm form : AllDeveloperForms) {
        const ColorTextResult read = ParseColorText(FormatColor(form, color));
        FUZZ_CHECK(read.Color);
        if (form == DeveloperForm::CssHsl) {
            for (const auto component : {RedOf, GreenOf, BlueOf})
                FUZZ_CHECK(std::abs(component(*read.Color) - component(color)) <=
                           HslRoundTripError);
        } else {
            FUZZ_CHECK(*read.Color == color);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    CheckEveryFormReadsBack(TColor(in.Unsigned(3)));

    const std::string_view bytes = in.Rest();
    const QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    const ColorTextResult read = ParseColorText(text);
    CheckResult(read);

    // Blanks around the text and letter case change nothing, but that RGB( in capitals is the
    // Win32 macro, with rules of its own.
    const ColorTextResult padded =
        ParseColorText(QStringLiteral(" \t") + text + QStringLiteral("\r\n"));
    CheckResult(padded);
    FUZZ_CHECK(padded.Color == read.Color);
    if (IsAscii(text) && !text.contains(u"RGB")) {
        const QString upper = text.toUpper().replace(QStringLiteral("RGB"), QStringLiteral("RGb"));
        FUZZ_CHECK(ParseColorText(upper).Color == read.Color);
        FUZZ_CHECK(ParseColorText(text.toLower()).Color == read.Color);
    }
    if (read.Color)
        FUZZ_CHECK(ParseColorText(FormatColor(DeveloperForm::Html, *read.Color)).Color ==
                   read.Color);
    return 0;
}
