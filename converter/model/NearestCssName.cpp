/*
 * Finds a name for a colour in two steps: an equal colour in the CSS table, or else the entry at
 * the least CIEDE2000 distance. The text functions then mark a match that is not exact as
 * "nearest".
 */
#include "model/NearestCssName.h"

#include "model/Cielab.h"
#include "model/CssColorNames.h"

#include <QCoreApplication>

#include <vector>

namespace {

// Each name's colour in CIELAB, worked out once.
const std::vector<Lab>& NamedLabs() {
    // Filled at the first search that finds no equal colour. The entries keep the order of
    // CssNamedColors, so one index fits both lists.
    static const std::vector<Lab> labs = [] {
        std::vector<Lab> all;
        for (const CssNamedColor& named : CssNamedColors())
            all.push_back(ToLab(named.Color()));
        return all;
    }();
    return labs;
}

QString NameOf(const CssNamedColor& named) {
    return QString::fromLatin1(named.Name.data(), qsizetype(named.Name.size()));
}

} // namespace

CssNameMatch NearestCssName(TColor color) {
    const auto names = CssNamedColors();
    for (const CssNamedColor& named : names) {
        if (named.Color() == color)
            return {NameOf(named), true};
    }
    const Lab lab = ToLab(color);
    const std::vector<Lab>& labs = NamedLabs();
    std::size_t nearest = 0;
    // The search starts from the first entry, so the table must not be empty.
    double least = Ciede2000(lab, labs[0]);
    for (std::size_t i = 1; i < labs.size(); ++i) {
        const double distance = Ciede2000(lab, labs[i]);
        // The strict comparison keeps the earlier name when two distances are equal.
        if (distance < least) {
            least = distance;
            nearest = i;
        }
    }
    return {NameOf(names[nearest]), false};
}

namespace {

QString WithNearness(const CssNameMatch& match, const QString& name) {
    if (match.Exact)
        return name;
    //: A CSS colour name near the colour shown, not its own; %1 is the name.
    return QCoreApplication::translate("NearestCssName", "nearest: %1").arg(name);
}

} // namespace

QString CssNameText(const CssNameMatch& match) {
    return WithNearness(match, match.Name);
}

QString CssNameSpoken(const CssNameMatch& match) {
    // The CSS name itself is the key for translation, and where no translation is found Qt returns
    // the key unchanged.
    return WithNearness(
        match, QCoreApplication::translate("CssColorNames", match.Name.toLatin1().constData()));
}
