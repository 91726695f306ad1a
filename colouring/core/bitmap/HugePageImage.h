#pragma once

#include <QImage>

// A 24-bit blue-green-red image whose pixels lie in memory the kernel may back with huge pages. A
// full-screen drawing area otherwise costs thousands of page faults at its first touch, which
// delays the first picture. Null when the memory cannot be had.
QImage HugePageBgr888(int width, int height);
