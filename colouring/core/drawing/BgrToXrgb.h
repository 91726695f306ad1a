#pragma once

#include <QtGlobal>

// Turns count blue-green-red pixels at from into 32-bit 0xffRRGGBB pixels at to, the layout of
// QImage::Format_RGB32. In memory both hold blue, green and red in that order, so each pixel only
// gains a fourth byte of 0xff. Reads no byte past from + 3 * count and writes no pixel past
// to + count.
void BgrToXrgb(const uchar* from, quint32* to, qsizetype count);
