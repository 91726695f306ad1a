// Writes the bundled sample pictures into the folder given as the only argument.
#include "BmpFile.h"
#include "Pictures.h"

#include <QDir>
#include <QString>
#include <cstdio>

namespace {

struct Sample {
    const char* FileName;
    QImage (*Draw)();
    BmpEncoding Encoding;
};

// Each row pairs a file name with the function that draws it and the encoding it is saved in; a
// new picture needs only a new row here.
constexpr Sample samples[] = {
    {"auto.bmp", drawCar, BmpEncoding::TwoColor4},
    {"domek.bmp", drawHouse, BmpEncoding::TrueColor24},
    {"kocka.bmp", drawCat, BmpEncoding::TrueColor24},
    {"kvetina.bmp", drawFlower, BmpEncoding::Greyscale8},
    {"motyl.bmp", drawButterfly, BmpEncoding::Monochrome1},
    {"ryba.bmp", drawFish, BmpEncoding::TrueColor24},
};

} // namespace

// Returns 2 for wrong usage and 1 when the folder or a file cannot be written. The first failure
// stops the run, and files saved before it remain.
int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") creates the folder itself with any missing parents, and succeeds if it already
    // exists.
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (const Sample& sample : samples) {
        const QString path = folder.filePath(QString::fromLatin1(sample.FileName));
        if (!saveBmp(sample.Draw(), path, sample.Encoding)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
