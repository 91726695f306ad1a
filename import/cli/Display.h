#pragma once

// Without a display to connect to, Qt is told to draw off screen instead of failing to start.
void DrawOffScreenWithoutDisplay();

// For the outcome window: Qt tries the platforms asked for (or the desktop's), then falls back to
// drawing off screen instead of aborting when none of them can open a display. Before the Qt
// application is made. True when drawing off screen is what was asked for.
bool FallBackOffScreen();

// After the Qt application is made: false when the window would have no display to be shown on.
bool DisplayOpened(bool offScreenAsked);
