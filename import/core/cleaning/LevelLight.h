#pragma once

#include "cleaning/GreyLevels.h"

#include <QImage>

// What levelling the light found on a page.
struct PageLight {
    GreyHistogram Before{}; // the page's grey levels as they came
    bool Levelled = false;  // false when the page was lit evenly and is unchanged
    // The share of the page darker than light and shadow make paper: large dark areas that are
    // the picture's own tones, as in a photo of a scene.
    double DarkShare = 0;
};

// Evens out the light on a grey page, in place: the paper's brightness is estimated across the
// page at a large scale (light falling off, a soft shadow) and divided out, so that paper
// everywhere becomes white and ink keeps its contrast to the paper around it; where a shadow has
// a hard edge, the light is followed pixel by pixel instead. A page lit evenly with white paper is
// left as it is; no pixel ever gets darker.
PageLight LevelLight(QImage& grey);
