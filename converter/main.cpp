/*
 * Hands the command line to RunChromik and returns its result.
 */
#include "window/RunChromik.h"

int main(int argc, char* argv[]) {
    return RunChromik(argc, argv);
}
