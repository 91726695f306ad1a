/*
 * Removes a colour before prepending it, which keeps the list distinct, so one removal at the end
 * is enough to hold Capacity.
 */
#include "model/RecentColors.h"

void RecentColors::Remember(TColor color) {
    colors_.removeOne(color);
    colors_.prepend(color);
    if (colors_.size() > Capacity)
        colors_.removeLast();
}
