#pragma once

// Runs the colouring program: start-up, the event loop, and the error box for a failed start.
// Always returns 0, as the program has no other result to report.
int RunPinsola(int argc, char* argv[]);
