#pragma once

#include <QString>

#include <optional>
#include <vector>

// Page ranges as the user writes them, "1,3-5": page numbers from 1, each range ascending.
struct PageRange {
    int First = 1;
    int Last = 1;
};
using PageSelection = std::vector<PageRange>;

// Empty when the text is no list of pages.
std::optional<PageSelection> ParsePageSelection(const QString& text);

// The chosen page indexes (from 0) of a document of pageCount pages, in the order written, each
// once; and the page numbers asked for beyond its end.
struct ChosenPages {
    std::vector<int> Indexes;
    std::vector<int> Missing;
};
ChosenPages ChoosePages(const PageSelection& selection, int pageCount);
