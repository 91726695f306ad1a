#include "drawing/FitPictureRect.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

std::optional<std::int32_t> CeilToInt32(double x) {
    const double c = std::ceil(x);
    if (!(c >= std::numeric_limits<std::int32_t>::min() &&
          c <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(c);
}

} // namespace

std::optional<TRect> FitPictureRect(int pw, int ph, int aw, int ah) {
    if (pw < 1 || ph < 1 || aw == 0 || ah == 0)
        return std::nullopt;
    const double sx = static_cast<double>(pw) / aw;
    const double sy = static_cast<double>(ph) / ah;
    TRect rect;
    // The offsets and sides round with ceil(x + 0.5), so the picture is one pixel in from the
    // edge and up to one and a half pixels longer than the exact scale; the frame relies on it.
    if (sx > sy) {
        const double h = ph / sx;
        const auto top = CeilToInt32((ah - h) * 0.5 + 0.5);
        const auto height = CeilToInt32(h + 0.5);
        if (!top || !height || static_cast<std::int64_t>(*top) + *height > INT32_MAX)
            return std::nullopt;
        rect = {0, *top, aw, *top + *height};
    } else {
        const double w = pw / sy;
        const auto left = CeilToInt32((aw - w) * 0.5 + 0.5);
        const auto width = CeilToInt32(w + 0.5);
        if (!left || !width || static_cast<std::int64_t>(*left) + *width > INT32_MAX)
            return std::nullopt;
        rect = {*left, 0, *left + *width, ah};
    }
    return rect;
}
