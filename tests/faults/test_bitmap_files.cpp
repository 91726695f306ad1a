// Every bitmap variant the loader accepts, and the same files cut short.

#include "FaultSupport.h"
#include "bitmap/BitmapFile.h"
#include "drawing/DrawingArea.h"

#include <QApplication>
#include <QDir>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// The picture every variant holds (see tests/fuzz/make_seeds.py): K black, W white, G grey,
// R red, top row first.
const char* const Picture[] = {
    "KKKKKKKKK", "KRWWGWWWK", "KWWWGWWWK", "KWWWGWWWK", "KWWWGWWKK", "KKKKKKKKK",
};

// Colours as the variants carry them: every layout reaches the full range, but one with fewer
// than eight bits a channel holds the grey only to within a few steps.
char Classify(QRgb pixel) {
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    if (r == 0 && g == 0 && b == 0)
        return 'K';
    if (r == 255 && g == 255 && b == 255)
        return 'W';
    const auto nearGrey = [](int c) { return c >= 120 && c <= 136; };
    if (nearGrey(r) && nearGrey(g) && nearGrey(b) && qAbs(r - g) <= 2 && qAbs(g - b) <= 2)
        return 'G';
    if (r == 255 && g == 0 && b == 0)
        return 'R';
    return '?';
}

QString VariantPath(const QString& name) {
    return QString(BITMAP_VARIANTS_DIR) + '/' + name;
}

// The drawing area after loading the bitmap as a work copy, one picture pixel per area pixel.
QImage DrawnWorkCopy(const QString& path) {
    DrawingArea area;
    if (!area.LoadWorkCopy(path, std::nullopt, 9, 6))
        return {};
    return area.Canvas().Image();
}

// The pixels row by row, without the padding that ends each row in memory.
QByteArray Pixels(const QImage& image) {
    QByteArray pixels;
    for (int y = 0; y < image.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(image.constScanLine(y)),
                      qsizetype(image.width()) * image.depth() / 8);
    return pixels;
}

// The child process of runLengthSkipsAreDefined: prints the drawing area's pixels.
int PrintDrawnWorkCopy(const char* path) {
    const QImage drawn = DrawnWorkCopy(QString::fromLocal8Bit(path));
    QFile out;
    if (drawn.isNull() || !out.open(stdout, QIODevice::WriteOnly))
        return 1;
    out.write(Pixels(drawn));
    return 0;
}

} // namespace

class TestBitmapFiles : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString Copy(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        WriteAll(path, bytes);
        return path;
    }

private slots:
    void variant_data() {
        QTest::addColumn<QString>("path");
        const QDir bitmaps(BITMAP_VARIANTS_DIR);
        const QStringList names = bitmaps.entryList({"*.bmp"}, QDir::Files, QDir::Name);
        QVERIFY(names.size() >= 25);
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << bitmaps.filePath(name);
    }

    // Read the right way up, with every colour in its place.
    void variant() {
        QFETCH(QString, path);
        const std::optional<QImage> image = ReadBitmapFile(path);
        QVERIFY(image);
        QCOMPARE(image->size(), QSize(9, 6));
        const bool twoColors = path.endsWith("1bit.bmp");
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 9; ++x) {
                char expected = Picture[y][x];
                if (twoColors && expected != 'W')
                    expected = 'K';
                QVERIFY2(Classify(image->pixel(x, y)) == expected,
                         qPrintable(QString("%1,%2").arg(x).arg(y)));
            }
        // Bytes after the pixel data change nothing.
        const QByteArray bytes = ReadAll(path);
        QCOMPARE(ReadBitmapFile(Copy("longer.bmp", bytes + QByteArray(100, '\xA5'))), image);
    }

    // A file of several megabytes, with padded rows, reads back pixel for pixel.
    void largeFile() {
        QImage picture(1501, 900, QImage::Format_RGB888);
        for (int y = 0; y < picture.height(); ++y) {
            uchar* row = picture.scanLine(y);
            for (int i = 0; i < picture.width() * 3; ++i)
                row[i] = uchar(i * 7 + y * 13);
        }
        const QString path = dir_.filePath("large.bmp");
        QVERIFY(QImageWriter(path, "bmp").write(picture));
        const std::optional<QImage> image = ReadBitmapFile(path);
        QVERIFY(image);
        QCOMPARE(image->convertToFormat(QImage::Format_RGB888), picture);
    }

    // Qt reads a file cut short as a partly blank picture; the loader refuses it.
    void variantCutShort_data() { variant_data(); }
    void variantCutShort() {
        QFETCH(QString, path);
        const QByteArray bytes = ReadAll(path);
        for (const int cut : {1, 4, 30})
            QVERIFY2(!ReadBitmapFile(Copy("short.bmp", bytes.chopped(cut))),
                     qPrintable(QString::number(cut)));
    }

    // Channels of every width reach the full range, so white fills like any colour.
    void bitFieldColors_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRgb>("grey");
        const QRgb grey5 = qRgb(132, 132, 132);   // 16 of 31
        const QRgb grey565 = qRgb(132, 130, 132); // 16 of 31, 32 of 63
        QTest::newRow("5-5-5") << "16bit_555.bmp" << grey5;
        QTest::newRow("5-5-5 masks") << "16bit_555_bitfields.bmp" << grey5;
        QTest::newRow("5-6-5 masks") << "16bit_565_bitfields.bmp" << grey565;
        QTest::newRow("5-6-5 in the v4 header") << "16bit_565_v4.bmp" << grey565;
        QTest::newRow("5-5-5 after a palette") << "16bit_palette_segment.bmp" << grey5;
        QTest::newRow("10-10-10") << "32bit_10_10_10.bmp" << qRgb(128, 128, 128);
        QTest::newRow("11-11-10") << "32bit_11_11_10.bmp" << qRgb(128, 128, 128);
        QTest::newRow("8-8-8 masks, unchanged") << "32bit_bitfields.bmp" << qRgb(128, 128, 128);
    }
    void bitFieldColors() {
        QFETCH(QString, name);
        QFETCH(QRgb, grey);
        const std::optional<QImage> image = ReadBitmapFile(VariantPath(name));
        QVERIFY(image);
        const auto rgb = [&](int x, int y) { return image->pixel(x, y) & 0xFFFFFF; };
        QCOMPARE(rgb(0, 0), qRgb(0, 0, 0) & 0xFFFFFF);
        QCOMPARE(rgb(1, 1), qRgb(255, 0, 0) & 0xFFFFFF);
        QCOMPARE(rgb(2, 1), qRgb(255, 255, 255) & 0xFFFFFF);
        QCOMPARE(rgb(4, 1), grey & 0xFFFFFF);

        DrawingArea area;
        QVERIFY(area.LoadWorkCopy(VariantPath(name), std::nullopt, 9, 6));
        area.Canvas().SetBrushColor(0x00FF00);
        QCOMPARE(area.Click(2, 1), QRect(1, 1, 3, 4));
        QCOMPARE(area.Canvas().PixelColor(3, 3), TColor(0x00FF00));
    }

    // Pixels that run-length data skips show palette entry 0 whatever the heap held: each file
    // is drawn twice, in processes whose fresh allocations hold different bytes.
    void runLengthSkipsAreDefined_data() {
        QTest::addColumn<QString>("name");
        for (const char* skip : {"delta", "end_of_line", "end_of_bitmap"})
            QTest::newRow(skip) << QString("rle8_%1.bmp").arg(skip);
    }
    void runLengthSkipsAreDefined() {
        QFETCH(QString, name);
        QList<QByteArray> drawings;
        for (const int pattern : {0x11, 0xEE}) {
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("MALLOC_PERTURB_", QString::number(pattern));
            // The sanitizer build has its own allocator, with its own fill.
            environment.insert("ASAN_OPTIONS",
                               environment.value("ASAN_OPTIONS") +
                                   QString(":malloc_fill_byte=%1:max_malloc_fill_size=%2")
                                       .arg(pattern)
                                       .arg(1 << 30));
            child.setProcessEnvironment(environment);
            child.start(QCoreApplication::applicationFilePath(), {"--draw", VariantPath(name)});
            QVERIFY(child.waitForFinished());
            QCOMPARE(child.exitCode(), 0);
            drawings << child.readAllStandardOutput();
        }
        QCOMPARE(drawings[0], drawings[1]);
        QCOMPARE(drawings[0], Pixels(DrawnWorkCopy(VariantPath("rle8.bmp"))));
    }

    void noReadableBitmap_data() {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray huge = ReadAll(VariantPath("24bit.bmp"));
        qToLittleEndian<qint32>(100000, huge.data() + 18);
        qToLittleEndian<qint32>(100000, huge.data() + 22);
        QTest::newRow("zero bytes") << QByteArray();
        QTest::newRow("file header only") << huge.left(14);
        QTest::newRow("claims 100000 x 100000") << huge;
    }
    void noReadableBitmap() {
        QFETCH(QByteArray, bytes);
        QVERIFY(!ReadBitmapFile(Copy("bad.bmp", bytes)));
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc == 3 && QByteArrayView(argv[1]) == "--draw")
        return PrintDrawnWorkCopy(argv[2]);
    TestBitmapFiles test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_bitmap_files.moc"
