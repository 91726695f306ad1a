#pragma once

#include <QImage>

#include <functional>
#include <vector>

// The light on a page found pixel by pixel, for pages where a shadow has a hard edge: a slowly
// changing light field would leave a dark blot and a line along the edge.
//
// The light at a pixel is the brightness of the paper it lies on: a grey closing by reconstruction
// of the page. Dilating the page over a square of `width` pixels takes out every line and spot of
// ink narrower than that and keeps what is darker over a wider area (a shadow, a large area of
// ink); eroding that back down towards the page, as far as the page allows (Vincent's hybrid
// reconstruction), brings the shadow back to the very pixels it covers, its narrow tips and its
// half-lit edge included, while lines and spots of ink take the light of the paper around them.
// Where that leaves the light far darker than the slow field's (a large area of black ink), it is
// ink and the slow field's light counts. slowLight gives the slow field's light (0 to 255) of each
// pixel of a row.
//
// Each pixel is divided by its light, in place, so that paper becomes white; no pixel gets darker.
void DivideOutFollowingEdges(QImage& grey, int width,
                             const std::function<const std::vector<float>&(int row)>& slowLight);
