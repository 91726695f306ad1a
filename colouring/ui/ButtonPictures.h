#pragma once

#include <QFont>
#include <QImage>
#include <QString>

// The pictures of the optional bottom-bar buttons, 64 x 32 each: a symbol above a label on a
// light card, so the label reads well on the blue bar.
enum class BarButton { Undo, Print, Save, Pictures };

QImage BarButtonPicture(BarButton button);
// The caption under a button's symbol, the font it is drawn in (narrowed where a language's
// word is longer than the width) and the width it has.
QString BarButtonCaption(BarButton button);
QFont BarCaptionFont();
int BarCaptionWidth();
// What the Save button shows for a moment after a picture was kept.
QImage SavedTickPicture();
