#pragma once

// Runs the tool inside its Qt application: reads the command line, fills in the default folder
// and drawing area, and converts on the terminal or with the outcome window. Returns the exit
// status.
int RunImport();
