#pragma once

#include "cleaning/SheetGeometry.h"

#include <QImage>

#include <array>
#include <optional>

// A sheet of paper found lying in a photo.
struct FoundSheet {
    Quad Corners;                // in the photo's pixels
    std::array<double, 3> Paper; // red, green and blue of its paper in the light it lies in
};

// Looks for the sheet in a photo: a bright four-sided shape that covers most of the frame and
// stands out from what lies around it. Empty unless one is found with confidence; so for a scan,
// a page that fills the frame, a screenshot, a clean drawing, a picture with transparent parts and
// a sheet that already lies upright and square in the frame.
std::optional<FoundSheet> FindSheet(const QImage& photo);
