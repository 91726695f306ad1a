/*
 * Turns the user's page list into ranges, then into page indexes. Parsing does not know the
 * document's length; ChoosePages sorts out numbers past its end.
 */
#include "sources/PageSelection.h"

#include <QStringList>

#include <algorithm>

namespace {

std::optional<int> PageNumber(const QString& text) {
    bool ok = false;
    const int number = text.trimmed().toInt(&ok, 10);
    // toInt takes a leading plus sign, which is no page number here.
    if (!ok || number < 1 || text.trimmed().startsWith(QLatin1Char('+')))
        return std::nullopt;
    return number;
}

} // namespace

std::optional<PageSelection> ParsePageSelection(const QString& text) {
    PageSelection selection;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QStringList ends = part.split(QLatin1Char('-'));
        if (ends.size() > 2)
            return std::nullopt;
        // A part without a dash has one end, so "7" is read as 7 to 7; "3-" has an empty second
        // end and is refused.
        const std::optional<int> first = PageNumber(ends.front());
        const std::optional<int> last = PageNumber(ends.back());
        if (!first || !last || *last < *first)
            return std::nullopt;
        selection.push_back({*first, *last});
    }
    return selection;
}

// With 4 pages, "3-9,1" gives indexes 2, 3, 0 and missing 5: a range adds only its first number
// past the end.
ChosenPages ChoosePages(const PageSelection& selection, int pageCount) {
    ChosenPages chosen;
    for (const PageRange& range : selection)
        for (int number = range.First; number <= range.Last; ++number) {
            auto& list = number <= pageCount ? chosen.Indexes : chosen.Missing;
            const int value = number <= pageCount ? number - 1 : number;
            if (std::find(list.begin(), list.end(), value) == list.end())
                list.push_back(value);
            // Ranges past the end need not be walked page by page.
            if (number > pageCount)
                break;
        }
    return chosen;
}
