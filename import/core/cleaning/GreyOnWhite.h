#pragma once

#include <QImage>

// The picture as 8-bit grey, its transparent parts laid on white paper. A 32-bit picture held
// nowhere else is turned grey in its own memory, so a large page never needs a second copy.
QImage GreyOnWhite(QImage picture);

// A 32-bit picture whose rows start with their grey bytes, as an 8-bit grey picture that uses the
// picture's memory and keeps it.
QImage GreyInOwnMemory(QImage picture);
