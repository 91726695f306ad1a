#pragma once

#include <QByteArray>

// Refuses an SVG document that embeds a picture (a data: URL) larger than the picture pixel
// limit, telling the size from the picture's header before anything decodes it. A picture whose
// header Qt cannot read here is left to the render child's limits. Throws ImportError.
void CheckEmbeddedPictures(const QByteArray& document);
