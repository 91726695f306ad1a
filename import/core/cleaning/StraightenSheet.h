#pragma once

#include "cleaning/FindSheet.h"

#include <QImage>

// The most pixels a straightened sheet keeps: an A4 sheet at about 400 dots per inch, far finer
// than any template needs, and a bound on the memory a huge photo takes.
constexpr qint64 MostSheetPixels = qint64(16) << 20;

// The photo's grey as the light's colour does not change it: each channel is divided by the
// paper's own colour before the channels are weighed into a grey (a von Kries white balance), so
// that paper comes out white and ink as dark under warm or cool light alike. A 32-bit photo held
// nowhere else is turned grey in its own memory.
QImage GreyUnderCast(QImage photo, const std::array<double, 3>& paper);

// The sheet cut out of the photo and mapped by its perspective onto an upright rectangle of its
// own proportions (A4, US Letter, or what its corners say), as 8-bit grey under the paper's own
// light; the photo is taken over. The sheet keeps the photo's resolution up to what a template
// for the drawing area needs twice over: its whole sheet fitting in twice the area. A thin strip
// along the sheet's edges is left out, so that no sliver of desk comes along; printed pages leave
// their margins blank.
QImage StraightenSheet(QImage photo, const FoundSheet& sheet, QSize area);
