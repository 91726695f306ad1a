#pragma once

#include <QImage>

// The pictures of the optional bottom-bar buttons, 64 x 32 each: a symbol above a label on a
// light card, so the label reads well on the blue bar.
enum class BarButton { Undo, Print, Save, Pictures };

QImage BarButtonPicture(BarButton button);
// What the Save button shows for a moment after a picture was kept.
QImage SavedTickPicture();
