#pragma once

#include "cleaning/InkMask.h"

// Makes every line at least width pixels wide: each ink pixel not yet inside a width x width
// square of ink gets such a square around it. Lines already as wide keep their width. Afterwards
// every ink pixel lies in a width x width square of ink (where the mask is that large).
InkMask ThickenLines(const InkMask& mask, int width);
