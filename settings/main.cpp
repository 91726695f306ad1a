/*
 * Hands the command line to RunSettings and exits with its result.
 */
#include "window/RunSettings.h"

int main(int argc, char* argv[]) {
    return RunSettings(argc, argv);
}
