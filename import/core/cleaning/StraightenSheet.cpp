#include "cleaning/StraightenSheet.h"

#include "cleaning/GreyOnWhite.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

// The strip left out along each edge of the sheet, as a share of its side.
constexpr double EdgeStrip = 0.012;
// A phone's focal length is about 0.8 times the frame's long side (26 mm for 35 mm film); the
// sheet's proportions need it only where the perspective does not tell it.
constexpr double PhoneFocal = 0.8;
// The straightened sheet is at most this many times the drawing area, so that a drawing filling
// it arrives as finely as scaling it down keeps thin lines.
constexpr int Oversampling = 2;
// Scaled down by more than this, the photo is first made smaller by averaging, so that the
// perspective map, which reads a few pixels around each point, misses none.
constexpr double MostStride = 1.5;

double Length(QPointF v) {
    return std::hypot(v.x(), v.y());
}

} // namespace

QImage GreyUnderCast(QImage photo, const std::array<double, 3>& paper) {
    if (photo.format() == QImage::Format_Grayscale8)
        return photo;
    if (photo.format() != QImage::Format_RGB32)
        photo.convertTo(QImage::Format_RGB32);
    // Qt's weights of red, green and blue in a grey (11, 16 and 5 of 32), each over the paper's
    // level of its channel, in 1/65536ths.
    std::array<std::array<std::uint32_t, 256>, 3> weighed;
    const std::array<double, 3> weights{11.0 / 32, 16.0 / 32, 5.0 / 32};
    for (std::size_t c = 0; c < 3; ++c)
        for (int level = 0; level < 256; ++level)
            weighed[c][std::size_t(level)] = std::uint32_t(
                std::lround(weights[c] * level * 255 / std::max(1.0, paper[c]) * 65536));
    // Each row's grey bytes go over the start of its own 32-bit pixels, in order, so no pixel is
    // overwritten before it is read.
    for (int y = 0; y < photo.height(); ++y) {
        uchar* line = photo.scanLine(y);
        const auto* pixels = reinterpret_cast<const QRgb*>(line);
        for (int x = 0; x < photo.width(); ++x) {
            const QRgb p = pixels[x];
            const std::uint32_t grey =
                (weighed[0][qRed(p)] + weighed[1][qGreen(p)] + weighed[2][qBlue(p)] + 32768) >> 16;
            line[x] = uchar(std::min<std::uint32_t>(grey, 255));
        }
    }
    return GreyInOwnMemory(std::move(photo));
}

QImage StraightenSheet(QImage photo, const FoundSheet& sheet, QSize area) {
    const QSizeF frame(photo.width(), photo.height());
    const double proportions = SheetProportions(
        RectangleProportions(sheet.Corners, QPointF(frame.width() / 2, frame.height() / 2),
                             PhoneFocal * std::max(frame.width(), frame.height())));
    const QSize size =
        StraightenedSize(sheet.Corners, proportions, area * Oversampling, MostSheetPixels);
    const QImage grey = GreyUnderCast(std::move(photo), sheet.Paper);

    // The part of the photo the sheet lies in, made smaller first when it is far larger than the
    // straightened sheet.
    Quad corners = sheet.Corners;
    QRectF around;
    for (const QPointF& p : corners)
        around |= QRectF(p, QSizeF(1, 1));
    const QRect part = around.toAlignedRect().adjusted(-2, -2, 2, 2) & grey.rect();
    cv::Mat source(part.height(), part.width(), CV_8UC1,
                   const_cast<uchar*>(grey.constScanLine(part.top())) + part.left(),
                   std::size_t(grey.bytesPerLine()));
    for (QPointF& p : corners)
        p -= part.topLeft();
    const double stride = std::min(
        std::max(Length(corners[1] - corners[0]), Length(corners[2] - corners[3])) / size.width(),
        std::max(Length(corners[3] - corners[0]), Length(corners[2] - corners[1])) / size.height());
    cv::Mat smaller;
    if (stride > MostStride) {
        cv::resize(source, smaller, cv::Size(), 1 / stride, 1 / stride, cv::INTER_AREA);
        for (QPointF& p : corners)
            p = QPointF((p.x() + 0.5) * smaller.cols / source.cols - 0.5,
                        (p.y() + 0.5) * smaller.rows / source.rows - 0.5);
        source = smaller;
    }

    // From the whole sheet's rectangle onto its corners, pixel edges to pixel edges; the result
    // leaves out the strip along each edge.
    const double stripX = size.width() * EdgeStrip, stripY = size.height() * EdgeStrip;
    const QSize kept(std::max(1, int(std::lround(size.width() - 2 * stripX))),
                     std::max(1, int(std::lround(size.height() - 2 * stripY))));
    const cv::Point2f whole[4] = {{0, 0},
                                  {float(size.width()), 0},
                                  {float(size.width()), float(size.height())},
                                  {0, float(size.height())}};
    cv::Point2f seen[4];
    for (std::size_t i = 0; i < 4; ++i)
        seen[i] = cv::Point2f(float(corners[i].x() + 0.5), float(corners[i].y() + 0.5));
    const cv::Mat toPhoto = cv::getPerspectiveTransform(whole, seen);
    // Result pixel centres into the sheet, and the photo's pixel edges into its pixel centres.
    const cv::Mat fromResult =
        (cv::Mat_<double>(3, 3) << 1, 0, stripX + 0.5, 0, 1, stripY + 0.5, 0, 0, 1);
    const cv::Mat toCentres = (cv::Mat_<double>(3, 3) << 1, 0, -0.5, 0, 1, -0.5, 0, 0, 1);
    const cv::Mat map = toCentres * toPhoto * fromResult;

    QImage straight(kept, QImage::Format_Grayscale8);
    cv::Mat result(straight.height(), straight.width(), CV_8UC1, straight.bits(),
                   std::size_t(straight.bytesPerLine()));
    cv::warpPerspective(source, result, map, result.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                        cv::BORDER_REPLICATE);
    return straight;
}
