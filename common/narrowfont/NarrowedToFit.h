#pragma once

#include <QFont>

class QString;

// The font, narrowed horizontally as far as needed for the text to fit the width: a text drawn
// in a space of a fixed size, in a stand-in font wider than the designed one or in a language
// longer than the source, keeps its height and stays whole.
QFont NarrowedToFit(QFont font, const QString& text, int width);
