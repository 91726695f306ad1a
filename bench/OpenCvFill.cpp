/*
 * Lets OpenCV fill a QImage directly, by wrapping the image's own pixels in a matrix header
 * instead of copying them.
 */
#include "OpenCvFill.h"

#include <opencv2/imgproc.hpp>

void OpenCvFloodFill(QImage& image, int x, int y, TColor colour) {
    Q_ASSERT(image.format() == QImage::Format_RGB888 || image.format() == QImage::Format_BGR888);
    // The row step is passed because QImage pads its rows to four bytes.
    cv::Mat pixels(image.height(), image.width(), CV_8UC3, image.bits(),
                   std::size_t(image.bytesPerLine()));
    // Blue is not masked, so the top byte must be zero.
    const int red = int(colour & 0xFF), green = int(colour >> 8 & 0xFF), blue = int(colour >> 16);
    // The channels in the order the pixels store them.
    const cv::Scalar value = image.format() == QImage::Format_RGB888 ? cv::Scalar(red, green, blue)
                                                                     : cv::Scalar(blue, green, red);
    cv::floodFill(pixels, cv::Point(x, y), value, nullptr, cv::Scalar(), cv::Scalar(), 4);
}
