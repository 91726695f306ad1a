#include "cleaning/HardShadows.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace {

// What the reconstruction leaves darker than this share of the slow field's light is ink, not
// shadow: black ink reflects a tenth of what paper does, a shadow a half or so.
constexpr float DarkestShadow = 0.25f;

// Lowers marker towards mask (marker ≥ mask everywhere): each pixel becomes the lowest level at
// which it is joined, through its eight neighbours, to where the marker is that low, but never
// below the mask. Vincent's hybrid algorithm: a forward and a backward scan, then a queue of the
// pixels whose neighbours can still be lowered.
void ReconstructByErosion(cv::Mat& marker, const cv::Mat& mask) {
    const int width = marker.cols, height = marker.rows;
    // Forward: each pixel takes the lowest of itself and its neighbours to the left and above.
    for (int y = 0; y < height; ++y) {
        uchar* row = marker.ptr<uchar>(y);
        const uchar* above = y > 0 ? marker.ptr<uchar>(y - 1) : nullptr;
        const uchar* floor = mask.ptr<uchar>(y);
        for (int x = 0; x < width; ++x) {
            uchar lowest = row[x];
            if (x > 0)
                lowest = std::min(lowest, row[x - 1]);
            if (above) {
                lowest = std::min(lowest, above[x]);
                if (x > 0)
                    lowest = std::min(lowest, above[x - 1]);
                if (x + 1 < width)
                    lowest = std::min(lowest, above[x + 1]);
            }
            row[x] = std::max(lowest, floor[x]);
        }
    }
    // Backward, the same from the right and below; where a neighbour there could still come
    // lower through this pixel, the pixel is queued.
    std::vector<int> queue;
    for (int y = height - 1; y >= 0; --y) {
        uchar* row = marker.ptr<uchar>(y);
        const uchar* below = y + 1 < height ? marker.ptr<uchar>(y + 1) : nullptr;
        const uchar* floor = mask.ptr<uchar>(y);
        const uchar* belowFloor = below ? mask.ptr<uchar>(y + 1) : nullptr;
        for (int x = width - 1; x >= 0; --x) {
            uchar lowest = row[x];
            if (x + 1 < width)
                lowest = std::min(lowest, row[x + 1]);
            if (below) {
                lowest = std::min(lowest, below[x]);
                if (x > 0)
                    lowest = std::min(lowest, below[x - 1]);
                if (x + 1 < width)
                    lowest = std::min(lowest, below[x + 1]);
            }
            const uchar value = std::max(lowest, floor[x]);
            row[x] = value;
            const auto lowers = [&](const uchar* line, const uchar* lineFloor, int at) {
                return line[at] > value && line[at] > lineFloor[at];
            };
            if ((x + 1 < width && lowers(row, floor, x + 1)) ||
                (below &&
                 (lowers(below, belowFloor, x) || (x > 0 && lowers(below, belowFloor, x - 1)) ||
                  (x + 1 < width && lowers(below, belowFloor, x + 1)))))
                queue.push_back(y * width + x);
        }
    }
    // Then outwards from the queued pixels until nothing more comes lower.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int x = queue[head] % width, y = queue[head] / width;
        const uchar value = marker.ptr<uchar>(y)[x];
        for (int ny = std::max(0, y - 1); ny <= std::min(height - 1, y + 1); ++ny) {
            uchar* row = marker.ptr<uchar>(ny);
            const uchar* floor = mask.ptr<uchar>(ny);
            for (int nx = std::max(0, x - 1); nx <= std::min(width - 1, x + 1); ++nx)
                if (row[nx] > value && row[nx] != floor[nx]) {
                    row[nx] = std::max(value, floor[nx]);
                    queue.push_back(ny * width + nx);
                }
        }
    }
}

} // namespace

void DivideOutFollowingEdges(QImage& grey, int width,
                             const std::function<const std::vector<float>&(int row)>& slowLight) {
    const cv::Mat page(grey.height(), grey.width(), CV_8UC1, grey.bits(),
                       std::size_t(grey.bytesPerLine()));
    cv::Mat light;
    cv::dilate(page, light, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(width, width)));
    // A large area of black ink is no source of darkness for the reconstruction: it takes the
    // slow field's light, so that the lines that touch it keep their soft edges.
    for (int y = 0; y < light.rows; ++y) {
        const std::vector<float>& slow = slowLight(y);
        uchar* row = light.ptr<uchar>(y);
        for (int x = 0; x < light.cols; ++x)
            if (float(row[x]) < DarkestShadow * slow[std::size_t(x)])
                row[x] = uchar(std::clamp(slow[std::size_t(x)], float(row[x]), 255.f));
    }
    ReconstructByErosion(light, page);
    for (int y = 0; y < grey.height(); ++y) {
        const std::vector<float>& slow = slowLight(y);
        const uchar* found = light.ptr<uchar>(y);
        uchar* line = grey.scanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            const float here = float(found[x]) < DarkestShadow * slow[std::size_t(x)]
                                   ? slow[std::size_t(x)]
                                   : float(found[x]);
            line[x] = uchar(std::min(255.f, float(line[x]) * 255 / std::max(1.f, here) + 0.5f));
        }
    }
}
