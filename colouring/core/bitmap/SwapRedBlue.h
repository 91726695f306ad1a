#pragma once

#include <QtGlobal>

// Copies count 24-bit pixels from from to to, swapping their first and third bytes: red-green-blue
// becomes blue-green-red and back. The two ranges must not overlap.
void SwapRedBlue(const uchar* from, uchar* to, qsizetype count);
