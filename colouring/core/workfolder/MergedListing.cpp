/*
 * Merges two sorted name lists in a single pass with one index into each: the smaller name goes
 * out first, behind its own folder.
 */
#include "workfolder/MergedListing.h"

namespace {

// Names ignoring case; names that differ only in case in a fixed order.
int CompareNames(const QString& a, const QString& b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded : a.compare(b);
}

} // namespace

QStringList MergeListings(const QString& baseFolder, const QStringList& baseNames,
                          const QString& overlayFolder, const QStringList& overlayNames) {
    QStringList merged;
    merged.reserve(baseNames.size() + overlayNames.size());
    qsizetype base = 0;
    qsizetype overlay = 0;
    while (base < baseNames.size() || overlay < overlayNames.size()) {
        // A used-up list loses the comparison, so the rest of the other follows and no index runs
        // past its end.
        const int order = base == baseNames.size() ? 1
                          : overlay == overlayNames.size()
                              ? -1
                              : CompareNames(baseNames[base], overlayNames[overlay]);
        if (order < 0) {
            merged << baseFolder + baseNames[base++];
            continue;
        }
        // Base a, c and overlay b, c give a, b and the overlay's c.
        if (order == 0)
            ++base;
        merged << overlayFolder + overlayNames[overlay++];
    }
    return merged;
}
