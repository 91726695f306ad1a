#pragma once

// Runs the converter: its window and the event loop, until the window is closed. The command
// line is ignored, Qt's own options (-style, -reverse, -platform, ...) included: Qt sees the
// program's name alone. The environment variables Qt reads still apply.
int RunChromik(int argc, char* argv[]);
