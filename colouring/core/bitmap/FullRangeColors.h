#pragma once

#include "bitmap/BitmapHeader.h"

#include <QByteArray>
#include <QImage>

// Qt's decoder shifts the channels of 16-bit and bit-field bitmaps up instead of scaling them:
// white in five bits arrives as (248,248,248), a pure grey that never fills, and channels wider
// than eight bits arrive as 0. These scale each channel to the full range instead.

// The channel that the mask selects from the pixel, scaled so that 0 stays 0 and the mask's
// largest value becomes 255, rounded to the nearest value.
int FullRangeChannel(quint32 pixel, quint32 mask);

// Replaces the colours of the picture that Qt decoded from a bit-field bitmap with the colours of
// its stored rows at full range; alpha stays as Qt read it. The rows are the file's pixel data
// from the header's pixel start on, and must hold all of the picture's rows.
void ApplyFullRangeColors(QImage& picture, const BitmapHeader& header, const QByteArray& rows);
