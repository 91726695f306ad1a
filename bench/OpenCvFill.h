#pragma once

#include "types/TColor.h"

#include <QImage>

// OpenCV's cv::floodFill on the pixels of a 24-bit image in place, 4-connected and of exactly
// the clicked colour: the yardstick the fill is measured against. colour is 0x00BBGGRR.
void OpenCvFloodFill(QImage& image, int x, int y, TColor colour);
