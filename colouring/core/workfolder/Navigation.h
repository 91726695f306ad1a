#pragma once

#include <QString>

class DrawingArea;

// The steps of an arrow press that need no window, shared by the main window and the timing
// tool: saving the work of the picture being left and showing the picture moved to.

// Saves the drawing area as the work copy of picture, with its frame file; nothing when picture
// is empty. Throws PinsolaError when the work copy cannot be written.
void SaveWork(const DrawingArea& area, const QString& workDir, const QString& picture);
// Draws the work copy of picture when one exists, else picture itself as a template, into an
// area of the given size. False, leaving the area as it was, when the file cannot be read.
bool ShowPicture(DrawingArea& area, const QString& workDir, const QString& picture, int width,
                 int height);
// The entry the next-picture arrow selects: the one after selected, wrapping to the first.
int NextEntry(int selected, int count);
// The entry the previous-picture arrow selects: the one before selected, wrapping to the last.
int PreviousEntry(int selected, int count);
