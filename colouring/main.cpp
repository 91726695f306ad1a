/*
 * Hands the command line to RunPinsola and returns its exit code.
 */
#include "ui/RunPinsola.h"

int main(int argc, char* argv[]) {
    return RunPinsola(argc, argv);
}
