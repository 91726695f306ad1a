#pragma once

#include <QImage>

// The sample outline pictures; each comes in its own size and shape.
QImage drawCar();       // landscape
QImage drawHouse();     // large landscape
QImage drawCat();       // portrait
QImage drawFlower();    // portrait
QImage drawButterfly(); // square
QImage drawFish();      // small
