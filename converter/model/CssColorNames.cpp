/*
 * Finds the colour that belongs to a CSS name, and hands out the whole table of names. A name is
 * lowered into a small buffer on the stack and then looked up by binary search, so the table must
 * stay sorted by its lower-case names: darkgray, darkgreen, darkgrey. A new entry goes to its
 * sorted place, raises the array's size, and raises LongestName if it is longer. The stored
 * numbers have red in the high byte, as 0xFF0000 for red, while a TColor has it in the low byte,
 * so the lookup returns the entry's Color() and not the bare number.
 */
#include "model/CssColorNames.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

namespace {

/* TRANSLATOR CssColorNames

   A CSS colour name as a screen reader says it, in words of your language: "dark slate blue"
   for darkslateblue. What is shown and copied keeps the CSS spelling. */

// The named colours of CSS Color 4, in name order.
constexpr std::array<CssNamedColor, 148> NamedColors{{
    {QT_TRANSLATE_NOOP("CssColorNames", "aliceblue"), 0xF0F8FF},
    {QT_TRANSLATE_NOOP("CssColorNames", "antiquewhite"), 0xFAEBD7},
    {QT_TRANSLATE_NOOP("CssColorNames", "aqua"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("CssColorNames", "aquamarine"), 0x7FFFD4},
    {QT_TRANSLATE_NOOP("CssColorNames", "azure"), 0xF0FFFF},
    {QT_TRANSLATE_NOOP("CssColorNames", "beige"), 0xF5F5DC},
    {QT_TRANSLATE_NOOP("CssColorNames", "bisque"), 0xFFE4C4},
    {QT_TRANSLATE_NOOP("CssColorNames", "black"), 0x000000},
    {QT_TRANSLATE_NOOP("CssColorNames", "blanchedalmond"), 0xFFEBCD},
    {QT_TRANSLATE_NOOP("CssColorNames", "blue"), 0x0000FF},
    {QT_TRANSLATE_NOOP("CssColorNames", "blueviolet"), 0x8A2BE2},
    {QT_TRANSLATE_NOOP("CssColorNames", "brown"), 0xA52A2A},
    {QT_TRANSLATE_NOOP("CssColorNames", "burlywood"), 0xDEB887},
    {QT_TRANSLATE_NOOP("CssColorNames", "cadetblue"), 0x5F9EA0},
    {QT_TRANSLATE_NOOP("CssColorNames", "chartreuse"), 0x7FFF00},
    {QT_TRANSLATE_NOOP("CssColorNames", "chocolate"), 0xD2691E},
    {QT_TRANSLATE_NOOP("CssColorNames", "coral"), 0xFF7F50},
    {QT_TRANSLATE_NOOP("CssColorNames", "cornflowerblue"), 0x6495ED},
    {QT_TRANSLATE_NOOP("CssColorNames", "cornsilk"), 0xFFF8DC},
    {QT_TRANSLATE_NOOP("CssColorNames", "crimson"), 0xDC143C},
    {QT_TRANSLATE_NOOP("CssColorNames", "cyan"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("CssColorNames", "darkblue"), 0x00008B},
    {QT_TRANSLATE_NOOP("CssColorNames", "darkcyan"), 0x008B8B},
    {QT_TRANSLATE_NOOP("CssColorNames", "darkgoldenrod"), 0xB8860B},
    {QT_TRANSLATE_NOOP("CssColorNames", "darkgray"), 0xA9A9A9},
    {QT_TRANSLATE_NOOP("CssColorNames", "darkgreen"), 0x006400},
    {QT_TRANSLATE_NOOP("CssColorNames", "darkgrey"), 0xA9A9A9},
    {QT_TRANSLATE_NOOP("CssColorNames", "darkkhaki"), 0xBDB76B},
    {QT_TRANSLATE_NOOP("CssColorNames", "darkmagenta"), 0x8B008B},
    {QT_TRANSLATE_NOOP("CssColorNames", "darkolivegreen"), 0x556B2F},
    {QT_TRANSLATE_NOOP("CssColorNames", "darkorange"), 0xFF8C00},
    {QT_TRANSLATE_NOOP("CssColorNames", "darkorchid"), 0x9932CC},
    {QT_TRANSLATE_NOOP("CssColorNames", "darkred"), 0x8B0000},
    {QT_TRANSLATE_NOOP("CssColorNames", "darksalmon"), 0xE9967A},
    {QT_TRANSLATE_NOOP("CssColorNames", "darkseagreen"), 0x8FBC8F},
    {QT_TRANSLATE_NOOP("CssColorNames", "darkslateblue"), 0x483D8B},
    {QT_TRANSLATE_NOOP("CssColorNames", "darkslategray"), 0x2F4F4F},
    {QT_TRANSLATE_NOOP("CssColorNames", "darkslategrey"), 0x2F4F4F},
    {QT_TRANSLATE_NOOP("CssColorNames", "darkturquoise"), 0x00CED1},
    {QT_TRANSLATE_NOOP("CssColorNames", "darkviolet"), 0x9400D3},
    {QT_TRANSLATE_NOOP("CssColorNames", "deeppink"), 0xFF1493},
    {QT_TRANSLATE_NOOP("CssColorNames", "deepskyblue"), 0x00BFFF},
    {QT_TRANSLATE_NOOP("CssColorNames", "dimgray"), 0x696969},
    {QT_TRANSLATE_NOOP("CssColorNames", "dimgrey"), 0x696969},
    {QT_TRANSLATE_NOOP("CssColorNames", "dodgerblue"), 0x1E90FF},
    {QT_TRANSLATE_NOOP("CssColorNames", "firebrick"), 0xB22222},
    {QT_TRANSLATE_NOOP("CssColorNames", "floralwhite"), 0xFFFAF0},
    {QT_TRANSLATE_NOOP("CssColorNames", "forestgreen"), 0x228B22},
    {QT_TRANSLATE_NOOP("CssColorNames", "fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("CssColorNames", "gainsboro"), 0xDCDCDC},
    {QT_TRANSLATE_NOOP("CssColorNames", "ghostwhite"), 0xF8F8FF},
    {QT_TRANSLATE_NOOP("CssColorNames", "gold"), 0xFFD700},
    {QT_TRANSLATE_NOOP("CssColorNames", "goldenrod"), 0xDAA520},
    {QT_TRANSLATE_NOOP("CssColorNames", "gray"), 0x808080},
    {QT_TRANSLATE_NOOP("CssColorNames", "green"), 0x008000},
    {QT_TRANSLATE_NOOP("CssColorNames", "greenyellow"), 0xADFF2F},
    {QT_TRANSLATE_NOOP("CssColorNames", "grey"), 0x808080},
    {QT_TRANSLATE_NOOP("CssColorNames", "honeydew"), 0xF0FFF0},
    {QT_TRANSLATE_NOOP("CssColorNames", "hotpink"), 0xFF69B4},
    {QT_TRANSLATE_NOOP("CssColorNames", "indianred"), 0xCD5C5C},
    {QT_TRANSLATE_NOOP("CssColorNames", "indigo"), 0x4B0082},
    {QT_TRANSLATE_NOOP("CssColorNames", "ivory"), 0xFFFFF0},
    {QT_TRANSLATE_NOOP("CssColorNames", "khaki"), 0xF0E68C},
    {QT_TRANSLATE_NOOP("CssColorNames", "lavender"), 0xE6E6FA},
    {QT_TRANSLATE_NOOP("CssColorNames", "lavenderblush"), 0xFFF0F5},
    {QT_TRANSLATE_NOOP("CssColorNames", "lawngreen"), 0x7CFC00},
    {QT_TRANSLATE_NOOP("CssColorNames", "lemonchiffon"), 0xFFFACD},
    {QT_TRANSLATE_NOOP("CssColorNames", "lightblue"), 0xADD8E6},
    {QT_TRANSLATE_NOOP("CssColorNames", "lightcoral"), 0xF08080},
    {QT_TRANSLATE_NOOP("CssColorNames", "lightcyan"), 0xE0FFFF},
    {QT_TRANSLATE_NOOP("CssColorNames", "lightgoldenrodyellow"), 0xFAFAD2},
    {QT_TRANSLATE_NOOP("CssColorNames", "lightgray"), 0xD3D3D3},
    {QT_TRANSLATE_NOOP("CssColorNames", "lightgreen"), 0x90EE90},
    {QT_TRANSLATE_NOOP("CssColorNames", "lightgrey"), 0xD3D3D3},
    {QT_TRANSLATE_NOOP("CssColorNames", "lightpink"), 0xFFB6C1},
    {QT_TRANSLATE_NOOP("CssColorNames", "lightsalmon"), 0xFFA07A},
    {QT_TRANSLATE_NOOP("CssColorNames", "lightseagreen"), 0x20B2AA},
    {QT_TRANSLATE_NOOP("CssColorNames", "lightskyblue"), 0x87CEFA},
    {QT_TRANSLATE_NOOP("CssColorNames", "lightslategray"), 0x778899},
    {QT_TRANSLATE_NOOP("CssColorNames", "lightslategrey"), 0x778899},
    {QT_TRANSLATE_NOOP("CssColorNames", "lightsteelblue"), 0xB0C4DE},
    {QT_TRANSLATE_NOOP("CssColorNames", "lightyellow"), 0xFFFFE0},
    {QT_TRANSLATE_NOOP("CssColorNames", "lime"), 0x00FF00},
    {QT_TRANSLATE_NOOP("CssColorNames", "limegreen"), 0x32CD32},
    {QT_TRANSLATE_NOOP("CssColorNames", "linen"), 0xFAF0E6},
    {QT_TRANSLATE_NOOP("CssColorNames", "magenta"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("CssColorNames", "maroon"), 0x800000},
    {QT_TRANSLATE_NOOP("CssColorNames", "mediumaquamarine"), 0x66CDAA},
    {QT_TRANSLATE_NOOP("CssColorNames", "mediumblue"), 0x0000CD},
    {QT_TRANSLATE_NOOP("CssColorNames", "mediumorchid"), 0xBA55D3},
    {QT_TRANSLATE_NOOP("CssColorNames", "mediumpurple"), 0x9370DB},
    {QT_TRANSLATE_NOOP("CssColorNames", "mediumseagreen"), 0x3CB371},
    {QT_TRANSLATE_NOOP("CssColorNames", "mediumslateblue"), 0x7B68EE},
    {QT_TRANSLATE_NOOP("CssColorNames", "mediumspringgreen"), 0x00FA9A},
    {QT_TRANSLATE_NOOP("CssColorNames", "mediumturquoise"), 0x48D1CC},
    {QT_TRANSLATE_NOOP("CssColorNames", "mediumvioletred"), 0xC71585},
    {QT_TRANSLATE_NOOP("CssColorNames", "midnightblue"), 0x191970},
    {QT_TRANSLATE_NOOP("CssColorNames", "mintcream"), 0xF5FFFA},
    {QT_TRANSLATE_NOOP("CssColorNames", "mistyrose"), 0xFFE4E1},
    {QT_TRANSLATE_NOOP("CssColorNames", "moccasin"), 0xFFE4B5},
    {QT_TRANSLATE_NOOP("CssColorNames", "navajowhite"), 0xFFDEAD},
    {QT_TRANSLATE_NOOP("CssColorNames", "navy"), 0x000080},
    {QT_TRANSLATE_NOOP("CssColorNames", "oldlace"), 0xFDF5E6},
    {QT_TRANSLATE_NOOP("CssColorNames", "olive"), 0x808000},
    {QT_TRANSLATE_NOOP("CssColorNames", "olivedrab"), 0x6B8E23},
    {QT_TRANSLATE_NOOP("CssColorNames", "orange"), 0xFFA500},
    {QT_TRANSLATE_NOOP("CssColorNames", "orangered"), 0xFF4500},
    {QT_TRANSLATE_NOOP("CssColorNames", "orchid"), 0xDA70D6},
    {QT_TRANSLATE_NOOP("CssColorNames", "palegoldenrod"), 0xEEE8AA},
    {QT_TRANSLATE_NOOP("CssColorNames", "palegreen"), 0x98FB98},
    {QT_TRANSLATE_NOOP("CssColorNames", "paleturquoise"), 0xAFEEEE},
    {QT_TRANSLATE_NOOP("CssColorNames", "palevioletred"), 0xDB7093},
    {QT_TRANSLATE_NOOP("CssColorNames", "papayawhip"), 0xFFEFD5},
    {QT_TRANSLATE_NOOP("CssColorNames", "peachpuff"), 0xFFDAB9},
    {QT_TRANSLATE_NOOP("CssColorNames", "peru"), 0xCD853F},
    {QT_TRANSLATE_NOOP("CssColorNames", "pink"), 0xFFC0CB},
    {QT_TRANSLATE_NOOP("CssColorNames", "plum"), 0xDDA0DD},
    {QT_TRANSLATE_NOOP("CssColorNames", "powderblue"), 0xB0E0E6},
    {QT_TRANSLATE_NOOP("CssColorNames", "purple"), 0x800080},
    {QT_TRANSLATE_NOOP("CssColorNames", "rebeccapurple"), 0x663399},
    {QT_TRANSLATE_NOOP("CssColorNames", "red"), 0xFF0000},
    {QT_TRANSLATE_NOOP("CssColorNames", "rosybrown"), 0xBC8F8F},
    {QT_TRANSLATE_NOOP("CssColorNames", "royalblue"), 0x4169E1},
    {QT_TRANSLATE_NOOP("CssColorNames", "saddlebrown"), 0x8B4513},
    {QT_TRANSLATE_NOOP("CssColorNames", "salmon"), 0xFA8072},
    {QT_TRANSLATE_NOOP("CssColorNames", "sandybrown"), 0xF4A460},
    {QT_TRANSLATE_NOOP("CssColorNames", "seagreen"), 0x2E8B57},
    {QT_TRANSLATE_NOOP("CssColorNames", "seashell"), 0xFFF5EE},
    {QT_TRANSLATE_NOOP("CssColorNames", "sienna"), 0xA0522D},
    {QT_TRANSLATE_NOOP("CssColorNames", "silver"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("CssColorNames", "skyblue"), 0x87CEEB},
    {QT_TRANSLATE_NOOP("CssColorNames", "slateblue"), 0x6A5ACD},
    {QT_TRANSLATE_NOOP("CssColorNames", "slategray"), 0x708090},
    {QT_TRANSLATE_NOOP("CssColorNames", "slategrey"), 0x708090},
    {QT_TRANSLATE_NOOP("CssColorNames", "snow"), 0xFFFAFA},
    {QT_TRANSLATE_NOOP("CssColorNames", "springgreen"), 0x00FF7F},
    {QT_TRANSLATE_NOOP("CssColorNames", "steelblue"), 0x4682B4},
    {QT_TRANSLATE_NOOP("CssColorNames", "tan"), 0xD2B48C},
    {QT_TRANSLATE_NOOP("CssColorNames", "teal"), 0x008080},
    {QT_TRANSLATE_NOOP("CssColorNames", "thistle"), 0xD8BFD8},
    {QT_TRANSLATE_NOOP("CssColorNames", "tomato"), 0xFF6347},
    {QT_TRANSLATE_NOOP("CssColorNames", "turquoise"), 0x40E0D0},
    {QT_TRANSLATE_NOOP("CssColorNames", "violet"), 0xEE82EE},
    {QT_TRANSLATE_NOOP("CssColorNames", "wheat"), 0xF5DEB3},
    {QT_TRANSLATE_NOOP("CssColorNames", "white"), 0xFFFFFF},
    {QT_TRANSLATE_NOOP("CssColorNames", "whitesmoke"), 0xF5F5F5},
    {QT_TRANSLATE_NOOP("CssColorNames", "yellow"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("CssColorNames", "yellowgreen"), 0x9ACD32},
}};

// No name is longer than "lightgoldenrodyellow".
constexpr qsizetype LongestName = 20;

} // namespace

// Looks the name up without regard to the case of its ASCII letters, and returns nothing when it
// is not in the table. The name has to match as a whole: blanks are not trimmed or skipped, so “
// red” and “dark blue” are both unknown, and a caller that allows blanks around a name has to
// remove them first. Two names may lead to one colour, as aqua and cyan or gray and grey do, but
// each name has one entry.
std::optional<TColor> CssColorNamed(QStringView name) {
    // The length check is what keeps the loop below inside the buffer, so it has to come first. It
    // also turns away long texts before any character is read. A name of exactly 20 characters,
    // lightgoldenrodyellow, still fits; one of 21 cannot be in the table.
    if (name.isEmpty() || name.size() > LongestName)
        return std::nullopt;
    // Filled in place, so a lookup allocates no memory. A name of 20 characters leaves no zero at
    // the end, which is why the length is passed on separately below.
    std::array<char, LongestName> lower{};
    for (qsizetype i = 0; i < name.size(); ++i) {
        // One UTF-16 unit at a time. A character outside the basic plane arrives as two
        // surrogates, both above 0x7F, and so is refused by the next check as well.
        const char16_t c = name[i].unicode();
        // The table's names are plain ASCII, so no other character can match. Refusing them here
        // also makes the narrowing to char below lossless, and keeps Unicode case folding out: the
        // Kelvin sign, which folds to k, does not make a text “black”.
        if (c > 0x7F)
            return std::nullopt;
        // Only A to Z are moved, by their distance from A: R is 82, and 82 - 65 + 97 = 114 is r.
        // Digits, blanks and signs are copied as they are and make the search miss. The result
        // does not depend on the user's locale.
        lower[std::size_t(i)] = char(c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c);
    }
    // Takes its length from the name, not from a closing zero, so the unused rest of the buffer
    // plays no part in the comparisons.
    const std::string_view key(lower.data(), std::size_t(name.size()));
    // Gives the first entry whose name is not less than the key, in about eight comparisons for
    // 148 entries. The order used here has to be the one the table is sorted in; with an entry out
    // of place, the search could miss names that are present.
    const auto found = std::lower_bound(
        NamedColors.begin(), NamedColors.end(), key,
        [](const CssNamedColor& entry, std::string_view wanted) { return entry.Name < wanted; });
    // The search gives a position even for an unknown name, so the name found is compared again:
    // “grey1” lands on honeydew, the entry after grey, and is refused. A key beyond the last name,
    // such as “zebra”, gives the end, which must be tested first because it cannot be
    // dereferenced.
    if (found == NamedColors.end() || found->Name != key)
        return std::nullopt;
    return found->Color();
}

// Gives read access to all 148 entries in name order, for callers that list or search them.
// Colours with several names appear once for each name, so a search by colour that stops at the
// first match finds aqua before cyan, fuchsia before magenta and gray before grey.
std::span<const CssNamedColor> CssNamedColors() {
    // The span only refers to the table and copies nothing. The table has static storage, so the
    // span stays valid for as long as the program runs.
    return NamedColors;
}
