#pragma once

// pinsola-settings: reads the command line, opens the settings file and shows the window.
int RunSettings(int argc, char* argv[]);
