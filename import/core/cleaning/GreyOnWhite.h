#pragma once

#include <QImage>

// The picture as 8-bit grey, its transparent parts laid on white paper.
QImage GreyOnWhite(const QImage& picture);
