// Saves the two versions of a work copy in turn, starting with the one named, as the program saves
// its work, for as long as it lives, and writes a line after each completed save. A test kills it
// at random moments.

#include "SaveVersions.h"
#include "workfolder/WorkFolder.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QImage areas[] = {SaveVersions::Area(0), SaveVersions::Area(1)};
    for (int version = argv[2][0] == '1';; version = 1 - version) {
        SaveWorkCopy(areas[version], SaveVersions::Frame(version), path);
        std::puts("saved");
        std::fflush(stdout);
    }
}
